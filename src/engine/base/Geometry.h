#pragma once

#include <glm/glm.hpp>

namespace quorrix {

// `Vec2 v;` is not initialised: write `Vec2 v{};`, and `Mat4 m{1.f};` for the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

struct Size {
    float width = 0;
    float height = 0;

    Vec2 vec() const { return {width, height}; }
    Size operator*(float factor) const { return {width * factor, height * factor}; }
    Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    bool operator==(const Size&) const = default;
};

/// Its origin is the corner with the smallest coordinates; on screen, y points up.
struct Rect {
    Vec2 origin{};
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size{width, height} {}

    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    Vec2 center() const { return origin + size.vec() / 2.f; }

    /// Edges count as inside, here and in `intersects`.
    bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    bool intersects(const Rect& other) const {
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
    /// Has no area when the two do not meet.
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

inline Vec2 transformPoint(const Mat4& m, Vec2 p) {
    return {m[0].x * p.x + m[1].x * p.y + m[3].x, m[0].y * p.x + m[1].y * p.y + m[3].y};
}

/// The upright box around the transformed rectangle.
Rect transformRect(const Mat4& matrix, const Rect& rect);

/// Turns about x, then about y, then clockwise about z.
Mat4 rotationMatrix(const Vec3& degrees);

}  // namespace quorrix
