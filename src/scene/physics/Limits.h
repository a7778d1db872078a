#pragma once

#include <box2d/b2_math.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Geometry.h"

/// What may be handed to Box2D, which aborts the process on numbers that it cannot work with. Lengths are meters.
namespace quorrix::JXANIM::physics {

/// The size of a shape, and the distance of a vertex or an anchor from its body.
inline constexpr float kMinLength = 1e-3f;
inline constexpr float kMaxLength = 1e3f;
/// The distance of a body from the world's origin. Single precision still resolves a centimeter there.
inline constexpr float kMaxDistance = 1e5f;
/// Any other quantity: an angle, a speed, a force, a factor.
inline constexpr float kMaxMagnitude = 1e9f;

/// False for NaN.
inline bool isWithin(float value, float limit) { return std::abs(value) <= limit; }
inline bool isWithin(const b2Vec2& v, float limit) { return isWithin(v.x, limit) && isWithin(v.y, limit); }

/// The nearest value in a range that includes 0, which is what NaN gives.
inline float clamped(float value, float low, float high) {
    return std::isnan(value) ? 0 : std::clamp(value, low, high);
}

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 toVec2(const b2Vec2& v) { return {v.x, v.y}; }

}  // namespace quorrix::JXANIM::physics
