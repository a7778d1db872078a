#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/draw/pass/Batcher.h"

namespace quorrix {

/// Turns triangles in clip space into draw items: it drops what cannot be seen, and keeps track of the open clips.
class Recorder {
public:
    void reset(PixelSize viewport);
    void setGlobalZ(float z);

    /// Whether a transparent thing counts all the same, because only its shape matters.
    bool wantsShapesOnly() const { return isMasking() && stencil_.alphaThreshold >= 1; }
    bool isMasking() const { return stencil_.effect != StencilState::Effect::Paint; }
    Vec2 toPixels(const Vec4& position) const;
    bool mayBeVisible(std::span<const ClipVertex> corners) const;

    /// Room for the vertices of the next item. Fill it, then call `commit`.
    std::span<ClipVertex> prepare(std::size_t vertexCount);
    /// `solid` are upright rectangles, by two opposite corners, that the item fills with opaque colour.
    void commit(const Material& material, std::span<const std::array<Vec4, 2>> solid = {});

    void beginMask(bool inverted, float alphaThreshold);
    void beginClipped();
    void endClip();

    void sortByGlobalZ();
    /// Drops the last item that fills the viewport with one opaque colour, and all that it hides. Returns its colour.
    std::optional<Color4B> takeBackdrop();

    std::span<const DrawItem> items() const { return items_; }
    std::span<const ClipVertex> vertices() const { return {vertices_.data(), vertexCount_}; }

private:
    /// The state outside an open clip, and how to get back to it.
    struct Clip {
        PixelRect scissor;
        PixelRect visible;
        StencilState stencil;
        bool inverted = false;
        std::size_t firstMaskItem = 0;
        PixelRect raised;  // Where the stencil has to be lowered again.
    };

    PixelRect boundsOf(std::span<const ClipVertex> vertices) const;
    std::optional<PixelRect> asUprightRectangle(const DrawItem& item) const;
    bool isBackdrop(const DrawItem& item) const;
    void dropItemsFrom(std::size_t first);
    void fillStencil(const PixelRect& area, const StencilState& stencil);

    PixelSize viewport_;
    float globalZ_ = 0;
    PixelRect scissor_;
    PixelRect visible_;  // The scissor, narrowed to the bounds of the open masks.
    StencilState stencil_;
    std::vector<Clip> clips_;
    std::vector<DrawItem> items_;
    std::vector<ClipVertex> vertices_;  // Never shrinks, so that its elements are not constructed anew in every frame.
    std::size_t vertexCount_ = 0;
    std::size_t preparedCount_ = 0;
};

}  // namespace quorrix
