/*
 * Tests convex polygons for contact by looking for an axis on which their shadows are apart.
 * `new_polygon` derives the edges from the vertices, and `sat` tries the normals of these edges,
 * so vertices changed later would leave the edges stale.
 */
#include "games/levels/tangram/geometry/SeparatingAxes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorrix::polygon_collide_calc {
namespace {

bool hasSeparatingEdge(const polygon& shape, const polygon& other) {
    // Tries only the normals of `shape`, which is why `sat` calls it both ways round.
    return std::any_of(shape.edges.begin(), shape.edges.end(), [&](const edge& side) {
        const vec axis = perp(side.direction);
        return !overlap(project(shape, axis), project(other, axis));
    });
}

}  // namespace

vec normalize(vec a) {
    const float length = std::sqrt(dot(a, a));
    return {a.x / length, a.y / length};
}

polygon new_polygon(int count, std::vector<vec> vertices) {
    // Clamped before the resize, so that no made-up vertices are added: a count of 5 with three
    // vertices becomes 3.
    count = std::clamp(count, 0, int(vertices.size()));
    vertices.resize(count);
    std::vector<edge> edges(count);
    // The remainder closes the outline: the last edge ends at vertex 0.
    for (int i = 0; i < count; ++i) edges[i] = segment(vertices[i], vertices[(i + 1) % count]);
    return {count, std::move(vertices), std::move(edges)};
}

void free_polygon(polygon* shape) {
    if (shape) *shape = {};
}

interval project(const polygon& shape, vec axis) {
    if (shape.vertices.empty()) return {};
    axis = normalize(axis);
    const float first = dot(shape.vertices.front(), axis);
    interval shadow{first, first};
    for (const vec vertex : shape.vertices) {
        const float along = dot(vertex, axis);
        shadow = {std::min(shadow.min, along), std::max(shadow.max, along)};
    }
    return shadow;
}

bool contains(float x, interval range) {
    return x >= std::min(range.min, range.max) && x <= std::max(range.min, range.max);
}

bool overlap(interval a, interval b) {
    // Testing the ends of both ranges covers one inside the other: for [0, 10] and [2, 3], only
    // the ends of the second are contained.
    return contains(a.min, b) || contains(a.max, b) || contains(b.min, a) || contains(b.max, a);
}

bool sat(const polygon& a, const polygon& b) { return !hasSeparatingEdge(a, b) && !hasSeparatingEdge(b, a); }

}  // namespace quorrix::polygon_collide_calc
