// The actions that take no time, and the one that only takes time.

#include <utility>

#include "engine/actions/Actions.h"
#include "engine/nodes/Node.h"

namespace quorrix::actions {
namespace {

class Delay final : public IntervalAction {
public:
    // Only the base's duration matters here, since `update` changes nothing.
    explicit Delay(float duration) : IntervalAction(duration) {}

    void update(float) override {}
};

class Instant final : public IntervalAction {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    // The effect runs on each call whatever the progress, so it happens once only if the action is
    // updated once per run.
    void update(float) override { effect_(*getTarget()); }

private:
    std::function<void(Node&)> effect_;
};

}  // namespace

Ptr<Action> delay(float duration) { return make<Delay>(duration); }

Ptr<Action> call(std::function<void()> callback) {
    return make<Instant>([callback = std::move(callback)](Node&) {
        // Calling an empty `std::function` throws, so an empty callback makes an action without
        // effect.
        if (callback) callback();
    });
}

Ptr<Action> removeSelf() { return make<Instant>(&Node::removeFromParent); }

}  // namespace quorrix::actions
