/*
 * Shrinks a polygon by moving each corner to the point where its two shifted edges meet. The
 * winding gives the inward normals, each normal gives its edge's distance, and a last pass over
 * the finished corners detects a collapse.
 */
#include "games/levels/tangram/geometry/Inset.h"

#include <algorithm>
#include <cmath>

#include "games/levels/tangram/geometry/Triangulate.h"

namespace quorrix {
namespace {

/// Edges whose normals differ by less than this run straight on.
constexpr float kSmallestBend = 1e-3f;

/// The move that takes a corner `firstDistance` along the normal of one edge and `secondDistance` along the other's.
Vec2 mitre(Vec2 first, float firstDistance, Vec2 second, float secondDistance) {
    // The move has to measure `firstDistance` along `first` and `secondDistance` along `second`;
    // `bend` is the determinant of these two equations. Normals (0, 1) and (-1, 0) with distances
    // 5 and 2 give the move (-2, 5).
    const float bend = first.x * second.y - first.y * second.x;
    // Nearly parallel normals would mean dividing by almost zero.
    if (std::abs(bend) < kSmallestBend) return first * firstDistance;
    return Vec2{firstDistance * second.y - secondDistance * first.y,
                secondDistance * first.x - firstDistance * second.x} /
           bend;
}

}  // namespace

std::vector<Vec2> inset(std::span<const Vec2> contour, float margin, float lip) {
    const std::size_t count = contour.size();
    const float winding = Triangulate::Area(contour) > 0 ? 1 : -1;
    const auto side = [count](std::span<const Vec2> corners, std::size_t i) {
        return corners[(i + 1) % count] - corners[i];
    };
    const auto inward = [&](std::size_t i) {
        const Vec2 along = glm::normalize(side(contour, i));
        return Vec2{-along.y, along.x} * winding;
    };
    const auto distance = [&](Vec2 normal) { return margin + lip * std::max(normal.y, 0.f); };

    std::vector<Vec2> corners;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = inward((i + count - 1) % count), after = inward(i);
        corners.push_back(contour[i] + mitre(before, distance(before), after, distance(after)));
    }
    for (std::size_t i = 0; i < count; ++i) {
        // An edge that shrinks past nothing turns round: with margin 6, a side from 0 to 10 would
        // run from 6 to 4.
        const bool keepsItsDirection = glm::dot(side(corners, i), side(contour, i)) > 0;
        if (!keepsItsDirection) return {};
    }
    return corners;
}

}  // namespace quorrix
