#pragma once

#include "engine/base/Color.h"
#include "engine/draw/Blend.h"
#include "engine/draw/Vertex.h"
#include "engine/nodes/Node.h"

namespace quorrix {

/// A node that paints pixels of its own.
class VisualNode : public Node {
public:
    Blend getBlend() const { return blend_; }
    void setBlend(Blend blend) { setVisibleProperty(blend_, blend); }

protected:
    /// The displayed colour and opacity, which multiply whatever the node paints.
    Color4B tint() const { return withAlpha(getDisplayedColor(), getDisplayedOpacity()); }
    /// The texture, or plain colour for null, with the node's blend and shader.
    Material material(Texture* texture) const { return {texture, blend_, getShader()}; }

private:
    Blend blend_;
};

}  // namespace quorrix
