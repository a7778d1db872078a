#pragma once

#include <array>
#include <span>

#include "engine/base/Geometry.h"

namespace quorrix {

/// The corners of one triangle.
using t_points = std::array<Vec2, 3>;

inline Vec3 vec2to3(Vec2 point) { return {point, 0}; }

/// Whether `q` lies on the same side of the line through `p0` and `p1` as `p2`; `inclusive` admits the line itself.
bool SameSide(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 q, bool inclusive = false);
/// The edges count as outside.
bool PointinTriangle1(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 q);
/// Moves each corner a sixth of a unit along its median.
void makeTriangeSmaller(std::span<Vec2, 3> triangle);

}  // namespace quorrix
