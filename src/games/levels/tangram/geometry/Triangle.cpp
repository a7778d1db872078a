/*
 * Tests a point against a triangle by its side of each edge, and shrinks a triangle towards its
 * middle.
 */
#include "games/levels/tangram/geometry/Triangle.h"

namespace quorrix {
namespace {

constexpr float kShrinkStepsPerUnit = 6;

Vec2 movedAlongMedian(Vec2 corner, Vec2 second, Vec2 third) {
    const Vec2 median = (second + third) / 2.f - corner;
    const float length = glm::length(median);
    // The step has a fixed length, however long the median is; a median of length zero has no
    // direction to divide out.
    return length > 0 ? corner + median / length / kShrinkStepsPerUnit : corner;
}

}  // namespace

bool SameSide(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 q, bool inclusive) {
    const float agreement = glm::dot(glm::cross(p1 - p0, p2 - p0), glm::cross(p1 - p0, q - p0));
    return inclusive ? agreement >= 0 : agreement > 0;
}

bool PointinTriangle1(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 q) {
    // Each edge is compared with its opposite corner, so either winding works.
    return SameSide(p0, p1, p2, q) && SameSide(p1, p2, p0, q) && SameSide(p2, p0, p1, q);
}

void makeTriangeSmaller(std::span<Vec2, 3> triangle) {
    // Copies, because each median needs the corners as they were before any moved.
    const Vec2 a = triangle[0], b = triangle[1], c = triangle[2];
    triangle[0] = movedAlongMedian(a, b, c);
    triangle[1] = movedAlongMedian(b, c, a);
    triangle[2] = movedAlongMedian(c, a, b);
}

}  // namespace quorrix
