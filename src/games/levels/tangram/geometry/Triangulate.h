#pragma once

#include <span>
#include <vector>

#include "engine/base/Geometry.h"

namespace quorrix {

/// Cuts a simple polygon into triangles by clipping its ears. The contour may run either way round.
class Triangulate {
public:
    Triangulate() = delete;

    /// Appends three counter-clockwise corners for each triangle. False when the contour has fewer than three points
    /// or is not simple; the triangles found until then stay in `triangles`.
    static bool Process(std::span<const Vec2> contour, std::vector<Vec2>& triangles);
    /// Positive for a counter-clockwise contour.
    static float Area(std::span<const Vec2> contour);
    /// For a counter-clockwise triangle; its edges count as inside.
    static bool InsideTriangle(float x0, float y0, float x1, float y1, float x2, float y2, float x, float y);
    /// Whether the corner at `v`, between those at `u` and `w`, is an ear. All three are places in `indices`, of which
    /// the first `count` are still part of the polygon.
    static bool Snip(std::span<const Vec2> contour, int u, int v, int w, int count, std::span<const int> indices);
};

}  // namespace quorrix
