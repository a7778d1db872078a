/*
 * Guards a clipping node against a stencil that is the node itself or one of its ancestors, since
 * drawing such a stencil would lead back into this node.
 */
#include "scene/widgets/JXAClippingNode.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

namespace quorrix::JXANIM {

JXAClippingNode* JXAClippingNode::create() { return autorelease(make<JXAClippingNode>()); }

void JXAClippingNode::setStencil(Node* stencil) {
    // Keeps the stencil alive while the base class lets go of it, in case the same one is being
    // set again.
    const Ptr<Node> held = stencil;
    ClipNode::setStencil(nullptr);
    if (isWithin(stencil)) {
        log::error("a clipping node cannot be its own stencil");
        return;
    }
    ClipNode::setStencil(stencil);
}

void JXAClippingNode::visit(Renderer& renderer, const Mat4& parentWorld) {
    constexpr float kNoAlphaTest = 1;
    visitClipped(renderer, parentWorld, kNoAlphaTest);
}

bool JXAClippingNode::isWithin(const Node* node) const {
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->getParent()) {
        if (ancestor == node) return true;
    }
    return false;
}

}  // namespace quorrix::JXANIM
