/*
 * Lets a Box2D world draw its shapes on a node that the caller places and clears. A world uses it
 * once it is given to SetDebugDraw, and draws only what SetFlags has selected. The ratio is
 * applied at the moment of drawing, so a new one affects later calls, not points already handed to
 * the canvas.
 */
#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_draw.h>

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/display/DrawNode.h"

namespace quorrix::JXANIM {

/// Box2D's debug drawing, collected on a canvas that stands outside the scene.
class JXADebugDraw : public b2Draw {
public:
    /// `ratio` is in points per meter.
    explicit JXADebugDraw(float ratio = 1) : ratio_(ratio) {}

    void setRatio(float ratio) { ratio_ = ratio; }
    DrawNode& canvas() const { return *canvas_; }

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& center, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& center, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
    void DrawTransform(const b2Transform& transform) override;
    /// All points are of one size.
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;
    // Neither this nor DrawAABB overrides a b2Draw method, so a world's DebugDraw does not reach
    // them. Texts are dropped.
    void DrawString(int /*x*/, int /*y*/, std::string_view /*text*/) {}
    void DrawAABB(const b2AABB& box, const b2Color& color);

private:
    Vec2 toPoints(const b2Vec2& meters) const { return Vec2{meters.x, meters.y} * ratio_; }
    std::vector<Vec2> toPoints(std::span<const b2Vec2> meters) const;

    Ptr<DrawNode> canvas_ = make<DrawNode>();
    float ratio_;
};

}  // namespace quorrix::JXANIM
