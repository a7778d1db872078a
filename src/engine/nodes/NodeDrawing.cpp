#include <utility>

#include "engine/draw/Renderer.h"
#include "engine/draw/shader/ShaderState.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"

namespace quorrix {
namespace {

std::uint8_t modulate(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); }

Color3B modulate(Color3B a, Color3B b) { return {modulate(a.r, b.r), modulate(a.g, b.g), modulate(a.b, b.b)}; }

}  // namespace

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
    const auto opacity =
        parent_ && parent_->cascadesOpacity_ ? modulate(opacity_, parent_->displayedOpacity_) : opacity_;
    const auto color = parent_ && parent_->cascadesColor_ ? modulate(color_, parent_->displayedColor_) : color_;
    if (opacity == displayedOpacity_ && color == displayedColor_) return;

    displayedOpacity_ = opacity;
    displayedColor_ = color;
    onDisplayedColorChanged();
    if (!cascadesOpacity_ && !cascadesColor_) return;
    for (Node* child : children_) child->refreshDisplayedColor();
}

void Node::setCameraMask(std::uint16_t mask) {
    setVisibleProperty(cameraMask_, mask);
    for (Node* child : children_) child->setCameraMask(mask);
}

void Node::setShader(std::unique_ptr<ShaderState> shader) {
    shader_ = std::move(shader);
    requestRedraw();
}

void Node::requestRedraw() const {
    if (!running_) return;
    Director& director = Director::getInstance();
    if (!director.needsRedraw() && isVisibleInTree()) director.requestRedraw();
}

void Node::visit(Renderer& renderer, const Mat4& parentWorld) {
    if (visible_) visitContent(renderer, parentWorld * getNodeToParentTransform());
}

void Node::visitContent(Renderer& renderer, const Mat4& world) {
    // By index, because a node that lays itself out when drawn may add children.
    const std::vector<Ptr<Node>>& children = getSortedChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->localZOrder_ < 0; ++i) children[i]->visit(renderer, world);
    if (cameraMask_ & Director::getInstance().getVisitingCameraMask()) {
        renderer.setGlobalZ(globalZOrder_);
        draw(renderer, world);
    }
    for (; i < children.size(); ++i) children[i]->visit(renderer, world);
}

void Node::draw(Renderer&, const Mat4&) {}

}  // namespace quorrix
