/*
 * Builds rectangles from their lowest and highest corners and makes rotation matrices. `between`
 * raises a negative width or height to 0, which is how rectangles that do not meet get an
 * intersection without area.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace quorrix {
namespace {

Rect between(Vec2 low, Vec2 high) {
    return {low.x, low.y, std::max(high.x - low.x, 0.f), std::max(high.y - low.y, 0.f)};
}

Vec2 farCorner(const Rect& rect) { return {rect.maxX(), rect.maxY()}; }

}  // namespace

Rect Rect::intersection(const Rect& other) const {
    return between(glm::max(origin, other.origin), glm::min(farCorner(*this), farCorner(other)));
}

Rect Rect::united(const Rect& other) const {
    // A rectangle without area still counts by its origin: a default one stretches the result to
    // (0, 0).
    return between(glm::min(origin, other.origin), glm::max(farCorner(*this), farCorner(other)));
}

Rect transformRect(const Mat4& matrix, const Rect& rect) {
    Vec2 low = transformPoint(matrix, rect.origin);
    Vec2 high = low;
    // After a turn any corner may be the outermost, so all four are transformed.
    for (const Vec2 corner : {Vec2{rect.maxX(), rect.minY()}, Vec2{rect.minX(), rect.maxY()}, farCorner(rect)}) {
        const Vec2 point = transformPoint(matrix, corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return between(low, high);
}

Mat4 rotationMatrix(const Vec3& degrees) {
    Mat4 matrix{1};
    // Each `glm::rotate` multiplies on the right, so the turn written last, about x, reaches a
    // point first. The minus sign makes positive z degrees clockwise.
    if (degrees.z != 0) matrix = glm::rotate(matrix, glm::radians(-degrees.z), Vec3{0, 0, 1});
    if (degrees.y != 0) matrix = glm::rotate(matrix, glm::radians(degrees.y), Vec3{0, 1, 0});
    if (degrees.x != 0) matrix = glm::rotate(matrix, glm::radians(degrees.x), Vec3{1, 0, 0});
    return matrix;
}

}  // namespace quorrix
