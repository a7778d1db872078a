// How a node record hears touches and passes them on to its player's delegate.

#include "scene/core/JXANodeData.h"
#include "scene/core/JXAUtils.h"
#include "scene/core/JXAnimNode.h"
#include "scene/widgets/containers/JXAnimNodeContainer.h"

namespace quorrix::JXANIM {
namespace {

/// A touch that strays further than this many points is a drag.
constexpr float kTapRadius = 30;

bool isHit(const Node& node, Vec2 location) {
    return node.isRunning() && node.isVisibleInTree() && node.containsWorldPoint(location) &&
           !JXAUtils::isTouchedOutsideOfControlls(&node, location);
}

JXAnimNode* nestedPlayerOf(const Node* node) {
    const auto* container = dynamic_cast<const JXAnimNodeContainer*>(node);
    return container ? container->getAnimNode() : nullptr;
}

using Report = void (JXAnimNodeDelegate::*)(JXAnimNode*, Event*, Node*, const std::string&);

/// The delegate may close the screen or load another scene, so it is handed nothing that would go with the record.
void report(const JXANodeData& record, Report operation, Event* event) {
    const Ptr<JXAnimNode> player = record.player();
    if (!player || !player->getDelegate()) return;
    const Ptr<Node> node = record.node();
    (player->getDelegate()->*operation)(player, event, node, std::string(record.touchTag()));
}

}  // namespace

void JXANodeData::addTouchEvent() {
    if (touchListener_ || !node_) return;
    touchListener_ = make<TouchListener>();
    touchListener_->onBegan = [this](Touch* touch, Event* event) { return touchBegan(touch, event); };
    touchListener_->onMoved = [this](Touch* touch, Event* event) { touchMoved(touch, event); };
    touchListener_->onEnded = [this](Touch*, Event* event) { touchEnded(event); };
    node_->addListener(touchListener_);
}

void JXANodeData::removeTouchEvent() {
    if (!touchListener_) return;
    node_->removeListener(touchListener_);
    touchListener_.reset();
}

// A record takes its listener off the node as it is destroyed. The two handlers that go on after calling out use that
// to tell whether the record is still there.

bool JXANodeData::touchBegan(Touch* touch, Event* event) {
    touchMoved_ = false;
    touchStart_ = touch->getLocation();
    if (!isHit(*node_, touchStart_)) return false;

    const Ptr<TouchListener> listener = touchListener_;
    report(*this, &JXAnimNodeDelegate::onTouchDown, event);
    if (listener->getNode()) playTouchAnimation(Attr::TouchPressAnimation);
    return true;
}

void JXANodeData::touchMoved(Touch* touch, Event* event) {
    if (glm::distance(touchStart_, touch->getLocation()) > kTapRadius) touchMoved_ = true;
    report(*this, &JXAnimNodeDelegate::onTouchMove, event);
}

void JXANodeData::touchEnded(Event* event) {
    const Ptr<TouchListener> listener = touchListener_;
    playTouchAnimation(Attr::TouchReleaseAnimation);
    if (listener->getNode() && !touchMoved_) report(*this, &JXAnimNodeDelegate::onTouchUp, event);
}

void JXANodeData::playTouchAnimation(Attr id) {
    const JXAnimNode* nested = nestedPlayerOf(node_);
    if (nested && nested->isPlayAnimationWhenTouched()) playAnimationIfIsAnimNodeContainer(node_, id);
}

void JXANodeData::playAnimationIfIsAnimNodeContainer(Node* node, Attr id) {
    JXAnimNode* nested = nestedPlayerOf(node);
    const JXAComponent* touchComponent = component(enComponentType::TouchEvent);
    const JXAValue* names = touchComponent ? touchComponent->value(id) : nullptr;
    if (nested && names && !names->stringValue().empty()) nested->playAnimation(names->stringValue());
}

}  // namespace quorrix::JXANIM
