#pragma once

#include "engine/display/ClipNode.h"

namespace quorrix::JXANIM {

/// The clipping node of a scene. Its stencil is drawn as it is: all that it covers counts, whatever the threshold.
class JXAClippingNode : public ClipNode {
public:
    static JXAClippingNode* create();

    /// Stored for the scene's editor; drawing does not consult it.
    void setIndependenceGLProgram(bool independent) { independentProgram_ = independent; }
    bool isIndependenceGLProgram() const { return independentProgram_; }

    /// The old stencil exits, even when it is set again. The node itself and its ancestors count as no stencil.
    void setStencil(Node* stencil) override;
    void visit(Renderer& renderer, const Mat4& parentWorld) override;

private:
    bool isWithin(const Node* node) const;

    bool independentProgram_ = false;
};

}  // namespace quorrix::JXANIM
