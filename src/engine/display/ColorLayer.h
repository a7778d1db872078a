#pragma once

#include "engine/base/Color.h"
#include "engine/draw/Blend.h"
#include "engine/draw/Vertex.h"
#include "engine/nodes/Layer.h"

namespace quorrix {

/// A layer filled with the node's colour and opacity.
class ColorLayer : public Layer {
public:
    /// Covers the window.
    explicit ColorLayer(Color4B color = {});
    ColorLayer(Color4B color, const Size& size);

    Blend getBlend() const { return blend_; }
    void setBlend(Blend blend) { setVisibleProperty(blend_, blend); }

    void draw(Renderer& renderer, const Mat4& world) override;

protected:
    Color4B tint() const { return withAlpha(getDisplayedColor(), getDisplayedOpacity()); }
    Material material() const { return {nullptr, blend_, getShader()}; }
    void fill(Renderer& renderer, const Mat4& world, Color4B color) const;

private:
    Blend blend_;
};

/// A layer that shades from one colour to another. The node's colour and opacity multiply both.
class GradientLayer : public ColorLayer {
public:
    GradientLayer();

    void setStartColor(Color4B color) { setVisibleProperty(start_, color); }
    void setEndColor(Color4B color) { setVisibleProperty(end_, color); }
    Color4B getStartColor() const { return start_; }
    Color4B getEndColor() const { return end_; }
    /// From the start towards the end, with the layer taken as a square; downwards at first.
    void setDirection(Vec2 direction) { setVisibleProperty(direction_, direction); }
    Vec2 getDirection() const { return direction_; }

    void draw(Renderer& renderer, const Mat4& world) override;

private:
    Color4B colorAt(Vec2 corner) const;

    Color4B start_ = withAlpha(kBlack);
    Color4B end_ = withAlpha(kBlack);
    Vec2 direction_{0, -1};
};

}  // namespace quorrix
