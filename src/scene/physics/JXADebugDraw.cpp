/*
 * Turns Box2D's drawing calls, which come in meters, into canvas calls in points. Circles become
 * polygons, and circles, transforms and boxes all go through the polygon and segment methods.
 * Scaling therefore happens in one place, toPoints, just before the canvas is called. Nothing here
 * clears the canvas.
 */
#include "scene/physics/JXADebugDraw.h"

#include <array>
#include <cstddef>

namespace quorrix::JXANIM {
namespace {

constexpr int kCircleCorners = 16;
constexpr float kAxisMeters = 0.4f;
constexpr Size kDot{2, 2};

Color4F lineColor(const b2Color& color) { return {color.r, color.g, color.b, 1}; }
// Halves the color and fixes the opacity, ignoring the alpha passed in: {1, 0.5, 0} gives {0.5,
// 0.25, 0, 0.5}.
Color4F fillColor(const b2Color& color) { return {color.r / 2, color.g / 2, color.b / 2, 0.5f}; }

std::array<b2Vec2, kCircleCorners> circleCorners(const b2Vec2& center, float radius) {
    std::array<b2Vec2, kCircleCorners> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Corners are 360 / 16 = 22.5 degrees apart, so corner 4 of a circle with radius 2 lies at
        // center + (0, 2).
        corners[i] = center + radius * b2Rot(2 * b2_pi * static_cast<float>(i) / kCircleCorners).GetXAxis();
    }
    return corners;
}

}  // namespace

std::vector<Vec2> JXADebugDraw::toPoints(std::span<const b2Vec2> meters) const {
    std::vector<Vec2> points;
    points.reserve(meters.size());
    for (const b2Vec2& vertex : meters) points.push_back(toPoints(vertex));
    return points;
}

void JXADebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    canvas_->drawPolygon(toPoints(std::span(vertices, vertices + count)), lineColor(color));
}

void JXADebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    canvas_->drawSolidPolygon(toPoints(std::span(vertices, vertices + count)), fillColor(color));
    DrawPolygon(vertices, count, color);
}

void JXADebugDraw::DrawCircle(const b2Vec2& center, float radius, const b2Color& color) {
    // The temporary array lives until the whole call ends, so the pointer stays valid while
    // DrawPolygon converts the corners.
    DrawPolygon(circleCorners(center, radius).data(), kCircleCorners, color);
}

void JXADebugDraw::DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) {
    DrawSolidPolygon(circleCorners(center, radius).data(), kCircleCorners, color);
    DrawSegment(center, center + radius * axis, color);
}

void JXADebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
    canvas_->drawLine(toPoints(from), toPoints(to), lineColor(color));
}

void JXADebugDraw::DrawTransform(const b2Transform& transform) {
    DrawSegment(transform.p, transform.p + kAxisMeters * transform.q.GetXAxis(), {1, 0, 0});
    DrawSegment(transform.p, transform.p + kAxisMeters * transform.q.GetYAxis(), {0, 1, 0});
}

void JXADebugDraw::DrawPoint(const b2Vec2& point, float /*size*/, const b2Color& color) {
    // The dot is centred after scaling, so its size does not depend on the ratio: a point at (10,
    // 10) gets a rectangle from 9 to 11.
    canvas_->drawSolidRect({toPoints(point) - kDot.vec() / 2.f, kDot}, lineColor(color));
}

void JXADebugDraw::DrawAABB(const b2AABB& box, const b2Color& color) {
    const auto& [low, high] = box;
    // The corners go around the box; listing them in another order could make the edges cross.
    const std::array corners{low, b2Vec2(high.x, low.y), high, b2Vec2(low.x, high.y)};
    DrawPolygon(corners.data(), corners.size(), color);
}

}  // namespace quorrix::JXANIM
