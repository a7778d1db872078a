#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/draw/Image.h"
#include "engine/draw/Pixels.h"
#include "engine/draw/Vertex.h"

namespace quorrix {

class RenderTarget;

/// How a pass sees the world, and where its picture goes.
struct View {
    Mat4 projection{1.0f};           ///< From world space to clip space.
    PixelRect viewport;              ///< From the target's bottom left.
    RenderTarget* target = nullptr;  ///< Null for the surface.
};

/// Shows the world from (0, 0) to `size`, without perspective.
Mat4 flatProjection(const Size& size);

/// Collects the triangles of one pass and draws them in as few calls as it can.
///
/// The picture is that of drawing in order of global z and then of submission. Things that do not overlap may be
/// drawn out of order, so that they can share a call. Nothing is allocated once the buffers have grown.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Starts a pass; `background`, when given, first fills the whole target.
    void begin(const View& view, std::optional<Color4B> background);
    /// Draws what was submitted. With no surface open the pass is only sorted and counted.
    void end();
    /// Draws what was submitted so far, and goes on with the pass in another view. No clip may be open.
    void switchView(const View& view);
    const View& view() const;

    /// The global z of what is submitted next. Everything inside a clip has the clip's.
    void setGlobalZ(float z);

    /// Three vertices to a triangle; `tint` multiplies their colours.
    void drawTriangles(const Material& material, const Mat4& world, std::span<const Vertex> vertices, Color4B tint);
    /// Naming the parts where the texture is opaque spares the drawing of what lies under them.
    void drawQuads(const Material& material, const Mat4& world, std::span<const Quad> quads, Color4B color,
                   const std::optional<std::array<Rect, 2>>& opaqueParts = std::nullopt);
    /// Depth hides nothing: later triangles lie over earlier ones.
    void drawModel(const Material& material, const Mat4& world, std::span<const ModelVertex> vertices, Color4B color);

    /// What is submitted between this and `beginClipped` is not seen: it is the shape of a clip. With a threshold
    /// below 1 only its pixels of a higher alpha count. Clips nest.
    void beginMask(bool inverted, float alphaThreshold);
    /// What is submitted between this and `endClip` shows only inside the mask, or outside an inverted one.
    void beginClipped();
    void endClip();

    /// Where a point of a node's space lands, in pixels from the viewport's bottom left.
    Vec2 toPixels(const Mat4& world, Vec2 point) const;
    /// How many pixels one unit of a node's space covers at its origin, along the more stretched axis.
    float pixelsPerUnit(const Mat4& world) const;
    /// False when an area of a node's space is certain to lie outside the viewport or the current clip.
    bool mayBeVisible(const Mat4& world, const Rect& area) const;

    /// The draw calls of the last pass.
    int drawCalls() const;
    /// The pixels in the last pass's viewport. For the surface, read them before presenting.
    Image readPixels() const;

private:
    struct Pass;
    std::unique_ptr<Pass> pass_;
};

}  // namespace quorrix
