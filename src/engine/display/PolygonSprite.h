#pragma once

#include <span>
#include <vector>

#include "engine/display/VisualNode.h"
#include "engine/draw/Texture.h"
#include "engine/draw/Vertex.h"

namespace quorrix {

/// A texture cut to a shape of triangles, with smooth slanted edges. Unlike a clipped sprite it needs no stencil, and
/// shapes of one texture share a draw call.
class PolygonSprite : public VisualNode {
public:
    /// `topLeft` is where, in this node's space, the texture's top left corner lies. Null fills with the node's colour.
    void setTexture(Texture* texture, Vec2 topLeft);
    Texture* getTexture() const { return texture_; }

    /// Three corners to a triangle, in this node's space. Triangles that meet must share whole edges.
    void setTriangles(std::span<const Vec2> corners);
    std::span<const Vec2> getTriangles() const { return corners_; }

    void draw(Renderer& renderer, const Mat4& world) override;

private:
    struct Edge {
        Vec2 from, to, outward;
    };

    void findSlantedOutline();
    Vertex vertexAt(Vec2 position, std::uint8_t alpha) const;

    Ptr<Texture> texture_;
    Vec2 topLeft_{};
    std::vector<Vec2> corners_;
    std::vector<Edge> slantedOutline_;
    std::vector<Vertex> vertices_;
};

}  // namespace quorrix
