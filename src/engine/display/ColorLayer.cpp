/*
 * Draws a node's rectangle as one flat quad, or as triangles with a colour for each corner when
 * the gradient's ends differ. The node's displayed colour and opacity come in at draw time through
 * the tint, so fading a node leaves the stored colours alone.
 */
#include "engine/display/ColorLayer.h"

#include <array>
#include <cmath>

#include "engine/draw/Renderer.h"

namespace quorrix {

ColorLayer::ColorLayer(Color4B color) {
    setColor(color.rgb());
    setOpacity(color.a);
}

ColorLayer::ColorLayer(Color4B color, const Size& size) : ColorLayer(color) { setContentSize(size); }

void ColorLayer::draw(Renderer& renderer, const Mat4& world) { fill(renderer, world, withAlpha(kWhite)); }

void ColorLayer::fill(Renderer& renderer, const Mat4& world, Color4B color) const {
    const Quad quad{{0, 0}, getContentSize().vec(), {}, {}};
    renderer.drawQuads(material(), world, {&quad, 1}, modulate(color, tint()));
}

GradientLayer::GradientLayer() : ColorLayer(withAlpha(kWhite)) {}

void GradientLayer::draw(Renderer& renderer, const Mat4& world) {
    if (start_ == end_) return fill(renderer, world, start_);
    std::array<Vertex, kQuadCorners.size()> vertices{};
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {kQuadCorners[i] * getContentSize().vec(), {}, colorAt(kQuadCorners[i])};
    }
    renderer.drawTriangles(material(), world, vertices, tint());
}

Color4B GradientLayer::colorAt(Vec2 corner) const {
    // Scaled so that the corners furthest along the direction get the pure colours.
    const float reach = std::abs(direction_.x) + std::abs(direction_.y);
    // The default (0, -1) has a reach of 1, so the top corners get 0.5 - 0.5 = 0, the start, and
    // the bottom ones 1, the end. A zero direction would divide by zero, so it shows the start
    // colour throughout.
    return mix(start_, end_, reach > 0 ? 0.5f + glm::dot(corner - 0.5f, direction_) / reach : 0);
}

}  // namespace quorrix
