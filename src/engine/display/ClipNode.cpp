/*
 * Draws its children through a mask made by a second node, the stencil. The renderer calls form a
 * fixed sequence: begin the mask, draw the stencil, begin the clipped part, draw the children, end
 * the clip.
 */
#include "engine/display/ClipNode.h"

#include "engine/draw/Renderer.h"

namespace quorrix {

void ClipNode::setStencil(Node* stencil) {
    // As its own stencil the node would visit itself without end.
    if (stencil == this) stencil = nullptr;
    if (stencil == stencil_) return;
    // Has to come before the change, as it acts on the stencil still stored.
    exitStencil();
    setVisibleProperty(stencil_, Ptr<Node>(stencil));
    if (isRunning()) enterStencil();
}

void ClipNode::onEnter() {
    Node::onEnter();
    enterStencil();
}

void ClipNode::onExit() {
    exitStencil();
    Node::onExit();
}

void ClipNode::visit(Renderer& renderer, const Mat4& parentWorld) {
    visitClipped(renderer, parentWorld, alphaThreshold_);
}

void ClipNode::visitClipped(Renderer& renderer, const Mat4& parentWorld, float alphaThreshold) {
    if (!isVisible() || getChildren().empty()) return;
    const Mat4 world = parentWorld * getNodeToParentTransform();
    renderer.setGlobalZ(getGlobalZOrder());
    renderer.beginMask(inverted_, alphaThreshold);
    // Without a stencil the mask stays empty, so nothing shows, or everything when inverted.
    if (stencil_) stencil_->visit(renderer, world);
    renderer.beginClipped();
    visitContent(renderer, world);
    renderer.endClip();
}

// A stencil with a parent is left alone, since it enters and exits with that parent.
bool ClipNode::hasLooseStencil() const { return stencil_ && !stencil_->getParent(); }

// A stencil outside the tree runs along with this node, so that its actions work and its changes are drawn.
void ClipNode::enterStencil() {
    if (hasLooseStencil() && !stencil_->isRunning()) stencil_->onEnter();
}

void ClipNode::exitStencil() {
    if (hasLooseStencil() && stencil_->isRunning()) stencil_->onExit();
}

}  // namespace quorrix
