/*
 * Holds the player of a nested scene and keeps that scene's root at the container's anchor point.
 * That point depends on both size and anchor, so the setters of both move the root, and a new size
 * also lays the nested scene out again.
 */
#include "scene/widgets/containers/JXAnimNodeContainer.h"

#include "scene/core/JXANodeData.h"
#include "scene/core/JXAnimNode.h"
#include "scene/values/JXAValue.h"

namespace quorrix::JXANIM {

JXAnimNodeContainer* JXAnimNodeContainer::create() { return autorelease(make<JXAnimNodeContainer>()); }

void JXAnimNodeContainer::setAnimNode(JXAnimNode* player) {
    if (player_) player_->removeFromParent();
    player_ = player;
    // An emptied container keeps the name of its last scene.
    if (!player) return;
    fileName_ = player->fileName();
    addChild(player);
    updatePosition();
}

void JXAnimNodeContainer::updatePosition() {
    if (player_) player_->rootNodeData()->setAttribute(Attr::Position, JXAVec3({getAnchorPointInPoints(), 0}));
}

void JXAnimNodeContainer::setContentSize(const Size& size) {
    Node::setContentSize(size);
    updatePosition();
    if (player_) player_->rootNodeData()->updateEngineNodeLayout();
}

void JXAnimNodeContainer::setAnchorPoint(Vec2 anchor) {
    Node::setAnchorPoint(anchor);
    updatePosition();
}

}  // namespace quorrix::JXANIM
