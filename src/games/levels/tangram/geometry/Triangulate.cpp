/*
 * Triangulates a polygon by repeatedly cutting off an ear, a corner whose triangle holds no other
 * remaining point. `Process` works on a list of indices put in counter-clockwise order, which the
 * sign tests in `Snip` and `InsideTriangle` rely on, and leaves the contour untouched. A contour
 * of n points that succeeds yields n - 2 triangles.
 */
#include "games/levels/tangram/geometry/Triangulate.h"

#include <algorithm>
#include <numeric>

namespace quorrix {
namespace {

/// A corner that turns less than this is flat.
constexpr float kSmallestTurn = 1e-10f;

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

std::vector<int> counterClockwiseOrder(std::span<const Vec2> contour) {
    std::vector<int> indices(contour.size());
    std::iota(indices.begin(), indices.end(), 0);
    if (!(Triangulate::Area(contour) > 0)) std::reverse(indices.begin(), indices.end());
    return indices;
}

}  // namespace

float Triangulate::Area(std::span<const Vec2> contour) {
    if (contour.empty()) return 0;
    float twice = 0;
    Vec2 previous = contour.back();
    for (const Vec2 point : contour) {
        // Sums the cross products of neighbouring points, beginning with the closing edge from
        // last to first; their sum is twice the signed area.
        twice += cross(previous, point);
        previous = point;
    }
    return twice / 2;
}

bool Triangulate::InsideTriangle(float x0, float y0, float x1, float y1, float x2, float y2, float x, float y) {
    const Vec2 p0{x0, y0}, p1{x1, y1}, p2{x2, y2}, q{x, y};
    return cross(p2 - p1, q - p1) >= 0 && cross(p0 - p2, q - p2) >= 0 && cross(p1 - p0, q - p0) >= 0;
}

bool Triangulate::Snip(std::span<const Vec2> contour, int u, int v, int w, int count, std::span<const int> indices) {
    const Vec2 p0 = contour[indices[u]], p1 = contour[indices[v]], p2 = contour[indices[w]];
    // Refuses corners that bend inwards as well as flat ones, since both fall below the threshold.
    if (cross(p1 - p0, p2 - p0) < kSmallestTurn) return false;
    for (int k = 0; k < count; ++k) {
        if (k == u || k == v || k == w) continue;
        const Vec2 other = contour[indices[k]];
        // The edges count as inside, so a point that merely touches the triangle also blocks the
        // cut.
        if (InsideTriangle(p0.x, p0.y, p1.x, p1.y, p2.x, p2.y, other.x, other.y)) return false;
    }
    return true;
}

bool Triangulate::Process(std::span<const Vec2> contour, std::vector<Vec2>& triangles) {
    if (contour.size() < 3) return false;
    std::vector<int> indices = counterClockwiseOrder(contour);
    int count = int(indices.size());
    const auto wrapped = [&count](int place) { return place < count ? place : 0; };

    // Two rounds without an ear show that there is none.
    int triesLeft = 2 * count;
    for (int v = count - 1; count > 2;) {
        if (triesLeft-- <= 0) return false;
        // After a cut, place `v` holds the old `w`, or lies past the end and wraps to 0. A square
        // ABCD gives D, A, B first and then B, C, D.
        const int u = wrapped(v);
        v = wrapped(u + 1);
        const int w = wrapped(v + 1);
        if (!Snip(contour, u, v, w, count, indices)) continue;
        // Must come before the erase, which shifts the places behind `v`.
        for (const int place : {u, v, w}) triangles.push_back(contour[indices[place]]);
        indices.erase(indices.begin() + v);
        // Each cut can expose new ears, so the search gets two full rounds again.
        triesLeft = 2 * --count;
    }
    return true;
}

}  // namespace quorrix
