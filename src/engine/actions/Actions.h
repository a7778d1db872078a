#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

/// The stock actions. Durations are seconds, and every action starts from the state its node has when its turn comes:
///
///     node->runAction(actions::sequence({actions::ease(easing::backOut, actions::moveTo(0.5f, {0, 0})),
///                                        actions::call([this] { onArrived(); })}));
namespace quorrix::actions {

// Paths. The "by" forms add to whatever else moves the node meanwhile; the "to" forms end exactly on their goal.

struct Bezier {
    Vec2 control1{0};
    Vec2 control2{0};
    Vec2 end{0};
};

Ptr<Action> moveTo(float duration, Vec2 position);
Ptr<Action> moveBy(float duration, Vec2 offset);
Ptr<Action> jumpTo(float duration, Vec2 position, float height, int jumps);
Ptr<Action> jumpBy(float duration, Vec2 offset, float height, int jumps);
Ptr<Action> bezierTo(float duration, const Bezier& path);
Ptr<Action> bezierBy(float duration, const Bezier& path);

// Shape

/// Turns the shorter way round.
Ptr<Action> rotateTo(float duration, float degrees);
Ptr<Action> rotateTo(float duration, const Vec3& degrees);
Ptr<Action> rotateBy(float duration, float degrees);
Ptr<Action> rotateBy(float duration, const Vec3& degrees);
Ptr<Action> scaleTo(float duration, float scale);
Ptr<Action> scaleTo(float duration, const Vec3& scale);
Ptr<Action> scaleBy(float duration, float factor);
Ptr<Action> scaleBy(float duration, const Vec3& factors);
Ptr<Action> skewTo(float duration, Vec2 degrees);
Ptr<Action> skewBy(float duration, Vec2 degrees);

// Looks

Ptr<Action> fadeTo(float duration, std::uint8_t opacity);
Ptr<Action> fadeIn(float duration);
Ptr<Action> fadeOut(float duration);
Ptr<Action> tintTo(float duration, Color3B color);
/// Channels stop at 0 and 255.
Ptr<Action> tintBy(float duration, int red, int green, int blue);
/// Hides and shows the node `blinks` times and leaves it as it was.
Ptr<Action> blink(float duration, int blinks);

// Waiting and instants

Ptr<Action> delay(float duration);
Ptr<Action> call(std::function<void()> callback);
/// Instants that follow it in a sequence still happen.
Ptr<Action> removeSelf();

// Combinations. Lists skip null entries; the others turn null into null.

Ptr<Action> sequence(std::vector<Ptr<Action>> steps);
/// Runs all at once, for as long as the longest takes.
Ptr<Action> spawn(std::vector<Ptr<Action>> parts);
Ptr<Action> repeat(Ptr<Action> action, int times);
/// An instant action is repeated once a frame.
Ptr<Action> repeatForever(Ptr<Action> action);
Ptr<Action> ease(easing::Curve curve, Ptr<Action> action);

}  // namespace quorrix::actions
