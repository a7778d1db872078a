#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/draw/Pixels.h"
#include "engine/draw/Vertex.h"

namespace quorrix {

/// A vertex as GL gets it.
struct ClipVertex {
    Vec4 position;
    Vec2 uv;
    Color4B color;  ///< Premultiplied.
};

/// The stencil buffer holds, for each pixel, how many of the open clips let it through. Triangles touch only the
/// pixels at their own level.
struct StencilState {
    enum class Effect : std::uint8_t { Paint, Raise, Lower };

    Effect effect = Effect::Paint;
    std::uint8_t level = 0;
    float alphaThreshold = 1.0f;  ///< For masks; 1 counts every pixel.

    bool operator==(const StencilState&) const = default;
};

/// Everything that triangles must have in common to share a draw call.
struct DrawState {
    Material material;
    PixelRect scissor;  ///< Within the viewport.
    StencilState stencil;

    bool operator==(const DrawState&) const = default;
};

/// The triangles of one submission.
struct DrawItem {
    DrawState state;
    PixelRect bounds;  ///< Within the viewport; holds every pixel that the item can touch.
    float globalZ = 0.0f;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::array<PixelRect, 2> solid{};  ///< Pixels through which nothing earlier shows.
};

/// One draw call.
struct DrawBatch {
    DrawState state;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
};

/// Packs items into draw calls without changing the picture.
///
/// An item joins the earliest call of its state that comes no sooner than everything it overlaps. Overlap is judged on
/// a coarse grid that remembers the last call to touch each cell, so the cost is linear in the items.
class Batcher {
public:
    void pack(std::span<const DrawItem> items, std::span<const ClipVertex> vertices, PixelSize viewport);

    std::span<const DrawBatch> batches() const { return batches_; }
    std::span<const ClipVertex> vertices() const { return vertices_; }

private:
    static constexpr int kColumns = 96;
    static constexpr int kRows = 160;

    struct Cells {
        int left, bottom, right, top;  // Right and top are one past the end.
    };

    static Cells cellsUnder(const PixelRect& bounds, PixelSize viewport);
    std::int16_t lastBatchIn(const Cells& cells) const;
    void cover(const Cells& cells, std::int16_t batch);
    std::size_t batchFor(const DrawState& state, std::size_t earliest);
    void gatherVertices(std::span<const DrawItem> items, std::span<const ClipVertex> vertices);

    std::array<std::array<std::int16_t, kColumns>, kRows> lastBatch_{};
    std::vector<std::size_t> batchOfItem_;
    std::vector<DrawBatch> batches_;
    std::vector<ClipVertex> vertices_;
};

}  // namespace quorrix
