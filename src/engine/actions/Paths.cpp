// The actions that move a node along a path.

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"

namespace quorrix::actions {
namespace {

/// The point of a path at some progress, given the point where the path starts.
using Path = std::function<Vec2(Vec2 from, float progress)>;

Path line(Vec2 end) {
    return [end](Vec2 from, float progress) { return progress == 1 ? end : from + (end - from) * progress; };
}

Path hops(Vec2 end, float height, int jumps) {
    return [ground = line(end), height, jumps](Vec2 from, float progress) {
        const float phase = glm::fract(progress * static_cast<float>(jumps));
        return ground(from, progress) + Vec2{0, 4 * height * phase * (1 - phase)};
    };
}

Path curve(const Bezier& points) {
    return [points](Vec2 from, float t) {
        const float u = 1 - t;
        return u * u * u * from + 3 * u * u * t * points.control1 + 3 * u * t * t * points.control2 +
               t * t * t * points.end;
    };
}

/// Follows a path that is given in the parent's space.
class TravelTo final : public IntervalAction {
public:
    TravelTo(float duration, Path path) : IntervalAction(duration), path_(std::move(path)) {}

    void start(Node& target) override {
        IntervalAction::start(target);
        from_ = target.getPosition();
    }

    void update(float progress) override { getTarget()->setPosition(path_(from_, progress)); }

private:
    Path path_;
    Vec2 from_{0};
};

/// Follows a path that is given relative to the node, and lets other movers shift that path.
class TravelBy final : public IntervalAction {
public:
    TravelBy(float duration, Path path) : IntervalAction(duration), path_(std::move(path)) {}

    void start(Node& target) override {
        IntervalAction::start(target);
        origin_ = lastSet_ = target.getPosition();
    }

    void update(float progress) override {
        origin_ += getTarget()->getPosition() - lastSet_;
        lastSet_ = origin_ + path_(Vec2{0}, progress);
        getTarget()->setPosition(lastSet_);
    }

private:
    Path path_;
    Vec2 origin_{0};
    Vec2 lastSet_{0};
};

}  // namespace

Ptr<Action> moveTo(float duration, Vec2 position) { return make<TravelTo>(duration, line(position)); }
Ptr<Action> moveBy(float duration, Vec2 offset) { return make<TravelBy>(duration, line(offset)); }

Ptr<Action> jumpTo(float duration, Vec2 position, float height, int jumps) {
    return make<TravelTo>(duration, hops(position, height, jumps));
}

Ptr<Action> jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return make<TravelBy>(duration, hops(offset, height, jumps));
}

Ptr<Action> bezierTo(float duration, const Bezier& path) { return make<TravelTo>(duration, curve(path)); }
Ptr<Action> bezierBy(float duration, const Bezier& path) { return make<TravelBy>(duration, curve(path)); }

}  // namespace quorrix::actions
