/*
 * Decides how a node appears and draws the tree. Displayed colour and opacity are worked out when
 * a value changes and pushed down to the children. Drawing also runs from parent to child: visit
 * multiplies the parent's world matrix by the node's own and hands the product on. Requests for a
 * new frame count only while the node is running and visible up to the root.
 */
#include <utility>

#include "engine/draw/Renderer.h"
#include "engine/draw/shader/ShaderState.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"

namespace quorrix {

void Node::setVisible(bool visible) {
    if (visible_ == visible) return;
    // Only a visible node can ask for a frame, so ask on both sides of the change.
    requestRedraw();
    visible_ = visible;
    requestRedraw();
}

bool Node::isVisibleInTree() const {
    for (const Node* link = this; link; link = link->parent_) {
        if (!link->visible_) return false;
    }
    return true;
}

void Node::setOpacity(std::uint8_t opacity) {
    if (setVisibleProperty(opacity_, opacity)) refreshDisplayedColor();
}

void Node::setColor(Color3B color) {
    if (setVisibleProperty(color_, color)) refreshDisplayedColor();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (!setVisibleProperty(cascadesOpacity_, enabled)) return;
    for (Node* child : children_) child->refreshDisplayedColor();
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (!setVisibleProperty(cascadesColor_, enabled)) return;
    for (Node* child : children_) child->refreshDisplayedColor();
}

void Node::refreshDisplayedColor() {
    // A missing parent, or one that does not cascade, contributes white and 255, which leave the
    // node's own values as they are. Colour and opacity are chosen separately, so one can cascade
    // without the other.
    const Color4B inherited = withAlpha(parent_ && parent_->cascadesColor_ ? parent_->displayedColor_ : kWhite,
                                        parent_ && parent_->cascadesOpacity_ ? parent_->displayedOpacity_ : 255);
    const Color4B displayed = modulate(withAlpha(color_, opacity_), inherited);
    // Children depend only on the displayed values, so an unchanged result ends the walk here. A
    // changed cascade flag does not alter them, which is why its setter refreshes the children
    // directly.
    if (displayed == withAlpha(displayedColor_, displayedOpacity_)) return;

    displayedOpacity_ = displayed.a;
    displayedColor_ = displayed.rgb();
    onDisplayedColorChanged();
    if (!cascadesOpacity_ && !cascadesColor_) return;
    for (Node* child : children_) child->refreshDisplayedColor();
}

void Node::setCameraMask(std::uint16_t mask) {
    setVisibleProperty(cameraMask_, mask);
    // Goes down even when this node already has the mask, since the children may have different
    // ones. It overwrites theirs.
    for (Node* child : children_) child->setCameraMask(mask);
}

void Node::setShader(std::unique_ptr<ShaderState> shader) {
    shader_ = std::move(shader);
    requestRedraw();
}

void Node::requestRedraw() const {
    if (!running_) return;
    Director& director = Director::getInstance();
    // The cheap question comes first: once a frame is due, the walk up to the root is saved.
    if (!director.needsRedraw() && isVisibleInTree()) director.requestRedraw();
}

void Node::visit(Renderer& renderer, const Mat4& parentWorld) {
    if (visible_) visitContent(renderer, parentWorld * getNodeToParentTransform());
}

void Node::visitContent(Renderer& renderer, const Mat4& world) {
    // By index, because a node that lays itself out when drawn may add children.
    const std::vector<Ptr<Node>>& children = getSortedChildren();
    std::size_t i = 0;
    // Relies on the order by local z: the first child at 0 or above ends this loop. With -1, 0 and
    // 2, the first is drawn behind the node and the other two in front.
    for (; i < children.size() && children[i]->localZOrder_ < 0; ++i) children[i]->visit(renderer, world);
    // The mask holds back only this node's own drawing. Its children are visited either way and
    // test their own masks.
    if (cameraMask_ & Director::getInstance().getVisitingCameraMask()) {
        // Set right before drawing, because the children visited above have set their own value on
        // the same renderer.
        renderer.setGlobalZ(globalZOrder_);
        draw(renderer, world);
    }
    for (; i < children.size(); ++i) children[i]->visit(renderer, world);
}

void Node::draw(Renderer&, const Mat4&) {}

}  // namespace quorrix
