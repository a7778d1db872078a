/*
 * Turns lines, polygons, rectangles and circles into coloured triangles as they are asked for, and
 * keeps them in one list until it is cleared. Outlines go through drawLine, and lines, rectangles
 * and circles all end in drawSolidPolygon, the one place that adds vertices. Drawing hands over
 * the whole list, in the order the shapes were added.
 */
#include "engine/display/DrawNode.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/draw/ContentScale.h"
#include "engine/draw/Renderer.h"

namespace quorrix {
namespace {

constexpr std::size_t kCircleCorners = 48;

std::array<Vec2, kCircleCorners> circleCorners(Vec2 center, float radius) {
    std::array<Vec2, kCircleCorners> corners{};
    for (std::size_t i = 0; i < kCircleCorners; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kCircleCorners;
        corners[i] = center + radius * Vec2{std::cos(angle), std::sin(angle)};
    }
    return corners;
}

}  // namespace

void DrawNode::clear() {
    if (isEmpty()) return;
    vertices_.clear();
    requestRedraw();
}

void DrawNode::drawLine(Vec2 from, Vec2 to, Color4F color) {
    // Equal ends have no direction to normalize, so the line is dropped.
    if (from == to) return;
    const Vec2 along = glm::normalize(to - from);
    // Half the width goes to either side: a width of 2 at a content scale of 2 gives 0.5 points
    // each way.
    const Vec2 side = Vec2{-along.y, along.x} * (lineWidth_ / contentScale() / 2);
    drawSolidPolygon(std::array{from - side, to - side, to + side, from + side}, color);
}

void DrawNode::drawPolygon(std::span<const Vec2> corners, Color4F color) {
    for (std::size_t i = 0; i < corners.size(); ++i) drawLine(corners[i], corners[(i + 1) % corners.size()], color);
}

void DrawNode::drawSolidPolygon(std::span<const Vec2> corners, Color4F color) {
    const Color4B bytes = toBytes(color);
    // A fan about the first corner: four corners give triangles 0-1-2 and 0-2-3, and fewer than
    // three give none.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        for (const Vec2 corner : {corners[0], corners[i - 1], corners[i]}) vertices_.push_back({corner, {}, bytes});
    }
    requestRedraw();
}

void DrawNode::drawSolidRect(const Rect& rect, Color4F color) {
    drawSolidPolygon(std::array{rect.origin, Vec2{rect.maxX(), rect.minY()}, Vec2{rect.maxX(), rect.maxY()},
                                Vec2{rect.minX(), rect.maxY()}},
                     color);
}

void DrawNode::drawSolidCircle(Vec2 center, float radius, Color4F color) {
    drawSolidPolygon(circleCorners(center, radius), color);
}

void DrawNode::draw(Renderer& renderer, const Mat4& world) {
    renderer.drawTriangles(material(nullptr), world, vertices_, tint());
}

}  // namespace quorrix
