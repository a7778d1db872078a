#pragma once

#include <array>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/draw/Blend.h"

namespace quorrix {

class ShaderState;
class Texture;

/// A corner of a triangle in its node's space.
struct Vertex {
    Vec2 position;
    Vec2 uv;        ///< (0, 0) is the texture's top left and (1, 1) its bottom right.
    Color4B color;  ///< Straight alpha.
};

/// A corner of a triangle that need not lie in its node's plane.
struct ModelVertex {
    Vec3 position;
    Vec2 uv;
};

/// An upright rectangle of a texture, in its node's space.
struct Quad {
    Vec2 bottomLeft;
    Vec2 topRight;
    Vec2 uvBottomLeft;
    Vec2 uvTopRight;

    /// Mirrors the quad, picture and place, within an area that starts at the origin.
    void mirror(const Size& area, bool alongX, bool alongY) {
        if (alongX) bottomLeft.x = area.width - bottomLeft.x, topRight.x = area.width - topRight.x;
        if (alongY) bottomLeft.y = area.height - bottomLeft.y, topRight.y = area.height - topRight.y;
    }
};

/// The two triangles of the unit square.
inline constexpr std::array<Vec2, 6> kQuadCorners{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1},
                                                  Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}};

/// What triangles are filled with. Whatever it points to must live until the renderer's pass ends.
struct Material {
    Texture* texture = nullptr;  ///< Null for plain colour.
    Blend blend = kBlendNormal;
    const ShaderState* shader = nullptr;  ///< Null for the built-in program that suits the texture.

    bool operator==(const Material&) const = default;
};

}  // namespace quorrix
