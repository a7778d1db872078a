#pragma once

#include "engine/nodes/Node.h"

namespace quorrix {

/// Shows its children only where its stencil would draw or, inverted, only elsewhere. Clips nest. A stencil that is one
/// upright rectangle costs no extra draw call.
class ClipNode : public Node {
public:
    /// The stencil is placed in this node's space, and may be a descendant but not the node itself.
    /// Without one the shape is empty.
    virtual void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_; }

    void setInverted(bool inverted) { setVisibleProperty(inverted_, inverted); }
    bool isInverted() const { return inverted_; }
    /// Below 1, only the stencil's pixels of a higher alpha count; at 1 all that it covers do.
    void setAlphaThreshold(float threshold) { setVisibleProperty(alphaThreshold_, threshold); }
    float getAlphaThreshold() const { return alphaThreshold_; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const Mat4& parentWorld) override;

protected:
    /// `visit` with a threshold of the caller's choice.
    void visitClipped(Renderer& renderer, const Mat4& parentWorld, float alphaThreshold);

private:
    bool hasLooseStencil() const;
    void enterStencil();
    void exitStencil();

    Ptr<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace quorrix
