/*
 * Builds the view's node tree and keeps its geometry: the view holds a clip node, then a top-left
 * node, the container and the content. Moves of the container go through setContainerPosition,
 * which marks the scroll bar dirty and informs the subclass and the delegate. updateScrollBar
 * places the bar only while that flag is set. The bar, the dragging and the frame-by-frame motion
 * take their limits from rangeOf.
 */
#include "scene/widgets/scroll/JXAScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/DrawNode.h"
#include "scene/core/JXAUtils.h"
#include "scene/widgets/JXAClippingNode.h"

namespace quorrix::JXANIM {
namespace {

Ptr<Node> makeClipNode() {
    auto clip = make<JXAClippingNode>();
    clip->setStencil(make<DrawNode>());
    return clip;
}

}  // namespace

JXAScrollView::JXAScrollView(bool clipping)
    : clipNode_(clipping ? makeClipNode() : make<Node>()), topLeftNode_(make<Node>()), container_(make<Node>()) {
    container_->setAnchorPoint({0, 1});
    topLeftNode_->addChild(container_);
    clipNode_->addChild(topLeftNode_);
    addChild(clipNode_);
    JXAScrollView::setContentSize(getContentSize());
}

JXAScrollView* JXAScrollView::create(bool clipping) { return autorelease(make<JXAScrollView>(clipping)); }

void JXAScrollView::onEnter() {
    addTouchEvent();
    scheduleUpdate();
    Layer::onEnter();
}

void JXAScrollView::onExit() {
    removeAllListeners();
    unscheduleUpdate();
    stopAnimation();
    Layer::onExit();
}

void JXAScrollView::setContentSize(const Size& size) {
    if (size == clipNode_->getContentSize()) return;
    Layer::setContentSize(size);
    clipNode_->setContentSize(size);
    // The y axis points up, so this node carries the origin to the top edge: whatever the view's
    // height, a container at y 0 shows the top of the content.
    topLeftNode_->setPosition(0, size.height);
    updateStencil();
    bar_.dirty = true;
    updateScrollBar();
}

void JXAScrollView::updateStencil() {
    const auto* clip = dynamic_cast<JXAClippingNode*>(clipNode_.get());
    auto* stencil = clip ? dynamic_cast<DrawNode*>(clip->getStencil()) : nullptr;
    if (!stencil) return;
    stencil->clear();
    stencil->drawSolidRect({Vec2{0}, getContentSize()}, toFloats(withAlpha(kWhite)));
}

void JXAScrollView::setContentNode(Node* node, Vec2 position) {
    if (!node) return;
    if (node != contentNode_) {
        if (contentNode_) contentNode_->removeFromParent();
        contentNode_ = node;
        container_->addChild(node);
    }
    node->setPosition(0, 0);
    node->setAnchorPoint({0, 0});
    // Sized first, so that those who hear of the move find the content where it will be drawn.
    container_->setContentSize(getScaledContentSize(node));
    // The new size changes the bar even when the position stays the same, in which case
    // setContainerPosition returns before it sets the flag.
    bar_.dirty = true;
    setContainerPosition(position);
    updateScrollBar();
}

Size JXAScrollView::getScaledContentSize(const Node* node) {
    const Size size = node->getContentSize();
    return {size.width * node->getScaleX(), size.height * node->getScaleY()};
}

bool JXAScrollView::isParentVisibled() const { return JXAUtils::isParentVisibled(this); }

// At least one page keeps rangeOf from dividing by zero, and the index follows a shrinking count:
// index 4 with the count cut to 2 becomes 1.
void JXAScrollView::setPageCount(Axis axis, int count) {
    pageCount_[axis] = std::max(count, 1);
    pageIndex_[axis] = std::min(pageIndex_[axis], pageCount_[axis] - 1);
}

void JXAScrollView::setPageIndex(Axis axis, int index) {
    if (index >= 0 && index < pageCount_[axis]) pageIndex_[axis] = index;
}

bool JXAScrollView::allows(Axis axis) const {
    return direction_ == Direction::Both || direction_ == (axis == kX ? Direction::Horizontal : Direction::Vertical);
}

bool JXAScrollView::overflows(Axis axis) const {
    return getScaledContentSize(container_).vec()[axis] > getContentSize().vec()[axis];
}

// For content 900 long, a view 300 long and a single page, first is 0 and last is 600: x may run
// from -600 to 0, y from 0 to 600. The signs differ because showing later content moves the
// container left but up.
JXAScrollView::Range JXAScrollView::rangeOf(Axis axis, int page, int pageCount) const {
    const float pageLength = getScaledContentSize(container_).vec()[axis] / static_cast<float>(pageCount);
    const float first = pageLength * static_cast<float>(page);
    const float last = first + pageLength - getContentSize().vec()[axis];
    return axis == kX ? Range{-last, -first} : Range{first, last};
}

void JXAScrollView::setContainerPosition(Vec2 position) {
    // A NaN or an infinity in either coordinate makes the sum non-finite, so one test covers both.
    if (position == container_->getPosition() || !std::isfinite(position.x + position.y)) return;
    bar_.dirty = true;
    container_->setPosition(position);
    onContainerScrolled();
    if (delegate_) delegate_->onViewScrolled(this);
}

void JXAScrollView::setConentScaleLimit(float minimum, float maximum) {
    minimumScale_ = minimum;
    maximumScale_ = maximum;
}

void JXAScrollView::setContentScale(float scale, Vec2 point) {
    // With limits 1 and 2 and a bounce of 0.2, a request for 3 gives 2.2; if zoom is enabled,
    // animateZoom later brings it back towards 2.
    scale = std::min(std::max(scale, minimumScale_ - zoomBounce_), maximumScale_ + zoomBounce_);
    const float previous = getContentScale();
    container_->setScale(scale);
    if (previous == 0) return;

    const Vec2 corner = container_->getPosition();
    const Vec2 fromCorner = (point - topLeftNode_->getPosition() - corner) / previous;
    // Keeps the content under the point in place. On x, with the corner at -100, the point at 50
    // and scale 1 going to 2, fromCorner is 150 and the corner moves to -250; -250 + 150 * 2 is 50
    // again.
    setContainerPosition(corner - fromCorner * (scale - previous));
}

void JXAScrollView::setScrollBarBackgroundImage(const std::string& frameName, float insetLeft, float insetTop,
                                                float insetRight, float insetBottom) {
    const Ptr<Node> previous = std::exchange(bar_.background, NineSlice::create(frameName));
    if (bar_.background) {
        bar_.background->setInsets({insetLeft, insetTop, insetRight, insetBottom});
        placeScrollBarBackground();
    }
    replaceScrollBarPart(previous, bar_.background);
}

void JXAScrollView::setScrollBarHandleImage(const std::string& frameName) {
    const Ptr<Node> previous = std::exchange(bar_.handle, Sprite::create(frameName));
    if (bar_.handle) bar_.handle->setLocalZOrder(1);
    replaceScrollBarPart(previous, bar_.handle);
}

void JXAScrollView::replaceScrollBarPart(Node* previous, Node* part) {
    clipNode_->removeChild(previous);
    clipNode_->addChild(part);
    bar_.dirty = true;
    updateScrollBar();
}

void JXAScrollView::setScrollMargin(float top, float bottom, float right) {
    bar_.topMargin = top;
    bar_.bottomMargin = bottom;
    bar_.rightMargin = right;
    bar_.dirty = true;
}

void JXAScrollView::setScrollBarVisible(bool visible) {
    if (bar_.background) bar_.background->setVisible(visible);
    if (bar_.handle) bar_.handle->setVisible(visible);
}

void JXAScrollView::placeScrollBarBackground() {
    const Size view = getContentSize();
    const float length = view.height - bar_.topMargin - bar_.bottomMargin;
    bar_.background->setContentSize({bar_.background->getContentSize().width, length});
    bar_.background->setPosition(view.width - bar_.rightMargin, view.height / 2);
}

void JXAScrollView::updateScrollBar() {
    // The flag is tested last, so it is not used up until both images exist.
    if (!bar_.background || !bar_.handle || !std::exchange(bar_.dirty, false)) return;
    const float trackLength = bar_.background->getContentSize().height;
    placeScrollBarBackground();

    const float travel = rangeOf(kY, 0, 1).high;
    // Progress is 0 at the top and 1 at the bottom; with 80 of free length the handle sits 40
    // above the background's position, or 40 below it. Content that fits the view has no travel
    // and leaves the handle at the top.
    const float progress = travel > 0 ? container_->getPositionY() / travel : 0;
    const float freeLength = trackLength - bar_.handle->getContentSize().height;
    bar_.handle->setPosition(bar_.background->getPosition() + Vec2{0, freeLength * (0.5f - progress)});
}

}  // namespace quorrix::JXANIM
