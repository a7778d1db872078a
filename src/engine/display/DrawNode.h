#pragma once

#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/display/VisualNode.h"
#include "engine/draw/Vertex.h"

namespace quorrix {

/// Shapes in plain colours, kept until they are cleared.
class DrawNode : public VisualNode {
public:
    static constexpr float kDefaultLineWidth = 2;

    /// The line width is in pixels of the art, so the default is one point at a content scale of 2.
    explicit DrawNode(float lineWidth = kDefaultLineWidth) : lineWidth_(lineWidth) {}

    void clear();
    bool isEmpty() const { return vertices_.empty(); }
    /// Three to a triangle.
    std::span<const Vertex> getVertices() const { return vertices_; }

    void drawLine(Vec2 from, Vec2 to, Color4F color);
    /// The closed outline.
    void drawPolygon(std::span<const Vec2> corners, Color4F color);
    /// The polygon must be convex.
    void drawSolidPolygon(std::span<const Vec2> corners, Color4F color);
    void drawSolidRect(const Rect& rect, Color4F color);
    void drawSolidCircle(Vec2 center, float radius, Color4F color);

    void draw(Renderer& renderer, const Mat4& world) override;

private:
    std::vector<Vertex> vertices_;
    float lineWidth_;
};

}  // namespace quorrix
