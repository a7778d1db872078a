#pragma once

#include <array>
#include <concepts>
#include <vector>

#include "engine/base/Geometry.h"

/// Two convex polygons are apart exactly when their shadows on the normal of one of their edges are.
namespace quorrix::polygon_collide_calc {

struct vec {
    float x = 0;
    float y = 0;
};

struct edge {
    vec start, end, direction;
};

struct interval {
    float min = 0;
    float max = 0;
};

/// Edge i runs from vertex i to the next.
struct polygon {
    int count = 0;
    std::vector<vec> vertices;
    std::vector<edge> edges;
};

inline vec v(float x, float y) { return {x, y}; }
inline vec Vec2ToVec(Vec2 point) { return {point.x, point.y}; }
inline float dot(vec a, vec b) { return a.x * b.x + a.y * b.y; }
inline vec perp(vec a) { return {a.y, -a.x}; }
vec normalize(vec a);
inline edge segment(vec from, vec to) { return {from, to, {to.x - from.x, to.y - from.y}}; }

/// Of the first `count` vertices, or of all when there are fewer.
polygon new_polygon(int count, std::vector<vec> vertices);
/// `Polygon(3, x0, y0, x1, y1, x2, y2)`
template <std::convertible_to<double>... Coordinates>
polygon Polygon(int count, Coordinates... coordinates) {
    const std::array<float, sizeof...(Coordinates)> values{float(coordinates)...};
    std::vector<vec> vertices(values.size() / 2);
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = v(values[2 * i], values[2 * i + 1]);
    return new_polygon(count, std::move(vertices));
}
/// Releases the vertices and edges before the polygon's life ends. Null does nothing.
void free_polygon(polygon* shape);

/// The shadow of the polygon on an axis of any length.
interval project(const polygon& shape, vec axis);
/// The ends count, and may come in either order.
bool contains(float x, interval range);
bool overlap(interval a, interval b);
/// Whether two convex polygons overlap or touch.
bool sat(const polygon& a, const polygon& b);

}  // namespace quorrix::polygon_collide_calc
