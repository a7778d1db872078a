// The actions that take one property of a node from its present value to a goal.

#include <cmath>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/base/Numbers.h"
#include "engine/nodes/Node.h"

namespace quorrix::actions {
namespace {

// A pair of plain function pointers. Lambdas without captures convert to them, which lets the
// properties below be compile-time constants.
template <typename Value>
struct Property {
    Value (*get)(const Node&);
    void (*set)(Node&, Value);
};

std::uint8_t toByte(float value) { return saturate<std::uint8_t>(value + 0.5f); }

Vec3 channelsOf(Color3B color) { return {color.r, color.g, color.b}; }

constexpr Property<float> kRotation{[](const Node& node) { return node.getRotation(); },
                                    [](Node& node, float degrees) { node.setRotation(degrees); }};
constexpr Property<Vec3> kRotation3D{[](const Node& node) { return node.getRotation3D(); },
                                     [](Node& node, Vec3 degrees) { node.setRotation3D(degrees); }};
constexpr Property<Vec3> kScale{[](const Node& node) { return node.getScale3D(); },
                                [](Node& node, Vec3 scale) { node.setScale3D(scale); }};
constexpr Property<Vec2> kSkew{[](const Node& node) { return node.getSkew(); },
                               [](Node& node, Vec2 degrees) { node.setSkew(degrees); }};
// The tween works in floats and rounds only what it writes, so rounding errors do not add up from
// frame to frame.
constexpr Property<float> kOpacity{[](const Node& node) -> float { return node.getOpacity(); },
                                   [](Node& node, float opacity) { node.setOpacity(toByte(opacity)); }};
constexpr Property<Vec3> kColor{[](const Node& node) { return channelsOf(node.getColor()); },
                                [](Node& node, Vec3 c) {
                                    node.setColor({toByte(c.r), toByte(c.g), toByte(c.b)});
                                }};

// Reads the property once, in `start`, and from then on only writes it. Whatever else changes the
// same property meanwhile is overwritten at the next update, unlike in a mover that tracks such
// shifts.
template <typename Value>
class Tween final : public IntervalAction {
public:
    using Goal = std::function<Value(Value from)>;

    Tween(float duration, Property<Value> property, Goal goal)
        : IntervalAction(duration), property_(property), goal_(std::move(goal)) {}

    void start(Node& target) override {
        IntervalAction::start(target);
        from_ = property_.get(target);
        // The goal is worked out here and not when the action is made, so a relative change counts
        // from the value the node has when the action starts.
        to_ = goal_(from_);
    }

    void update(float progress) override {
        // At exactly 1 the goal itself is written, free of rounding error. Progress may pass 1, as
        // it does under `backOut`, and the value then goes beyond the goal.
        property_.set(*getTarget(), progress == 1 ? to_ : from_ + (to_ - from_) * progress);
    }

private:
    Property<Value> property_;
    Goal goal_;
    Value from_{};
    Value to_{};
};

// `Value` is deduced from `property` alone. The type of `goal` is nested in `Tween<Value>` and
// takes no part in deduction, which is why callers can pass a bare lambda.
template <typename Value>
Ptr<Action> tween(float duration, Property<Value> property, typename Tween<Value>::Goal goal) {
    return make<Tween<Value>>(duration, property, std::move(goal));
}

template <typename Value>
Ptr<Action> tweenTo(float duration, Property<Value> property, Value goal) {
    return tween(duration, property, [goal](Value) { return goal; });
}

template <typename Value>
Ptr<Action> tweenBy(float duration, Property<Value> property, Value change) {
    return tween(duration, property, [change](Value from) { return from + change; });
}

/// The angle that looks like `goal` and lies within half a turn of `from`.
float nearestTurn(float from, float goal) {
    constexpr float kFullTurn = 360;
    // From 350 to 10 the difference is -340, which is -0.94 turns and rounds to -1, so the result
    // is 370: a turn of 20 degrees onward instead of 340 back.
    return goal - kFullTurn * std::nearbyint((goal - from) / kFullTurn);
}

// Each blink hides the node for its first half and shows it for the second. With 2 blinks,
// progress 0.2 gives the fraction 0.4 and hides it, and 0.3 gives 0.6 and shows it.
class Blink final : public IntervalAction {
public:
    Blink(float duration, int blinks) : IntervalAction(duration), blinks_(static_cast<float>(blinks)) {}

    void start(Node& target) override {
        IntervalAction::start(target);
        wasVisible_ = target.isVisible();
    }

    void update(float progress) override {
        // The end restores the visibility found at the start, so a hidden node flashes and is
        // hidden again. Without a positive number of blinks the node keeps that visibility
        // throughout.
        const bool over = progress >= 1 || blinks_ <= 0;
        getTarget()->setVisible(over ? wasVisible_ : glm::fract(progress * blinks_) > 0.5f);
    }

private:
    float blinks_;
    bool wasVisible_ = true;
};

}  // namespace

Ptr<Action> rotateTo(float duration, float degrees) {
    return tween(duration, kRotation, [degrees](float from) { return nearestTurn(from, degrees); });
}

Ptr<Action> rotateTo(float duration, const Vec3& degrees) {
    return tween(duration, kRotation3D, [to = degrees](Vec3 from) {
        // Each axis takes its own shortest way, and the final angles may lie outside 0 to 360.
        return Vec3{nearestTurn(from.x, to.x), nearestTurn(from.y, to.y), nearestTurn(from.z, to.z)};
    });
}

Ptr<Action> rotateBy(float duration, float degrees) { return tweenBy(duration, kRotation, degrees); }
Ptr<Action> rotateBy(float duration, const Vec3& degrees) { return tweenBy(duration, kRotation3D, degrees); }

Ptr<Action> scaleTo(float duration, float scale) { return scaleTo(duration, Vec3{scale}); }
Ptr<Action> scaleTo(float duration, const Vec3& scale) { return tweenTo(duration, kScale, scale); }
Ptr<Action> scaleBy(float duration, float factor) { return scaleBy(duration, Vec3{factor}); }
Ptr<Action> scaleBy(float duration, const Vec3& factors) {
    // The goal is a product, but the way there is linear: scale 2 by a factor of 1.5 passes 2.5 at
    // the middle and ends at 3.
    return tween(duration, kScale, [factors](Vec3 from) { return from * factors; });
}

Ptr<Action> skewTo(float duration, Vec2 degrees) { return tweenTo(duration, kSkew, degrees); }
Ptr<Action> skewBy(float duration, Vec2 degrees) { return tweenBy(duration, kSkew, degrees); }

// `float` is spelled out because the property and the byte would otherwise deduce two different
// types for `Value`.
Ptr<Action> fadeTo(float duration, std::uint8_t opacity) { return tweenTo<float>(duration, kOpacity, opacity); }
Ptr<Action> fadeIn(float duration) { return fadeTo(duration, 255); }
Ptr<Action> fadeOut(float duration) { return fadeTo(duration, 0); }

Ptr<Action> tintTo(float duration, Color3B color) { return tweenTo(duration, kColor, channelsOf(color)); }
Ptr<Action> tintBy(float duration, int red, int green, int blue) {
    // The goal may lie outside the range of a byte, since channels are converted only when
    // written: red 250 with a change of 20 heads for 270.
    return tweenBy(duration, kColor, Vec3{red, green, blue});
}

Ptr<Action> blink(float duration, int blinks) { return make<Blink>(duration, blinks); }

}  // namespace quorrix::actions
