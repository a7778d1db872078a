// A node record's life, its place in the tree, and how its engine node follows that place.

#include <algorithm>

#include "engine/display/ClipNode.h"
#include "scene/components/ComponentKinds.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/JXAUtils.h"
#include "scene/core/JXAnimNode.h"
#include "scene/core/records/NodeKinds.h"

namespace quorrix::JXANIM {

// A record that stands for the player leaves ownedNode_ null, so that moving or destroying the
// record never takes the player out of its own parent.
JXANodeData::JXANodeData(JXAnimNode* player, Node* node)
    : player_(player), node_(node), ownedNode_(node == player ? nullptr : node) {
    if (player_) player_->records().enterNode(*this);
    addComponent(std::make_unique<JXANodeComponent>(this));
}

// The order matters. Children go first, while this record's node is still there for their
// leaveStencilRole to reach, and the listener comes off before the node is given up.
JXANodeData::~JXANodeData() {
    children_.clear();
    clearComponents();
    removeTouchEvent();
    if (player_) player_->forgetRecord(*this);
    leaveStencilRole();
    if (ownedNode_) ownedNode_->removeFromParent();
}

std::unique_ptr<JXANodeData> JXANodeData::createNodeData(std::string_view name, JXAnimNode* player) {
    return makeNamedNodeData(enNodeType::Node, name, player);
}

void JXANodeData::setName(std::string_view name) {
    name_ = name;
    if (player_) player_->records().enterName(*this);
}

std::unique_ptr<JXANodeData> JXANodeData::copy(JXAnimNode* player) const {
    auto twin = makeNodeData(type(), player);
    copy(player, *twin);
    return twin;
}

// Refuses a target that lies within the tree being copied, which would change while it is walked.
// Each child is copied with its whole subtree before it is attached, and the target's engine node
// is updated last, once components and children are in place.
void JXANodeData::copy(JXAnimNode* player, JXANodeData& target) const {
    if (JXAUtils::isParentNode(&target, this)) return;
    target.setName(player ? player->getDefaultNewName(name_) : name_);
    for (const JXAComponent* component : componentOrder_) target.addComponent(component->copy(&target));
    for (const auto& child : children_) target.addChild(child->copy(player));
    if (target.node_) target.updateEngineNodeAll(false, false, kAllPasses);
}

// Children

JXANodeData* JXANodeData::addChild(std::unique_ptr<JXANodeData> child) {
    return placeChild(children_.size(), std::move(child));
}

JXANodeData* JXANodeData::insertChild(int index, std::unique_ptr<JXANodeData> child) {
    const int count = static_cast<int>(children_.size());
    return placeChild(std::max(index > count ? count - 1 : index, 0), std::move(child));
}

bool JXANodeData::addChild(JXANodeData& child) {
    // insertChild takes the child out before it inserts, so a child that is already here must not
    // be counted. Moving one of three children to the end gives 3 - 1 = 2, the end of the two that
    // remain.
    const int others = static_cast<int>(children_.size()) - (child.parent_ == this ? 1 : 0);
    return insertChild(others, child);
}

bool JXANodeData::insertChild(int index, JXANodeData& child) {
    // A child without a parent has no owner here that could hand it over, and one that lies above
    // this record would close a cycle.
    if (!child.parent_ || JXAUtils::isParentNode(this, &child)) return false;
    insertChild(index, child.parent_->removeChild(&child));
    return true;
}

// Sets parent_ before updating the engine node, since the update works from the difference between
// parent_ and appliedParent_. The node is entered again because removeChild took it out of the
// index.
JXANodeData* JXANodeData::placeChild(size_t position, std::unique_ptr<JXANodeData> child) {
    if (!child) return nullptr;
    JXANodeData* placed = children_.insert(children_.begin() + position, std::move(child))->get();
    placed->parent_ = this;
    placed->updateEngineNodeParent(false);
    if (placed->player_) placed->player_->records().enterNode(*placed);
    return placed;
}

// Passes ownership to the caller; dropping the result destroys the record and its subtree. While
// detached, the record can't be found by its engine node, but its id and name stay in the index.
std::unique_ptr<JXANodeData> JXANodeData::removeChild(JXANodeData* child, bool destroyBody) {
    const int index = indexOfChild(child);
    if (index < 0) return nullptr;
    auto removed = std::move(children_[index]);
    children_.erase(children_.begin() + index);
    if (removed->player_) removed->player_->records().forgetNode(*removed);
    removed->parent_ = nullptr;
    removed->updateEngineNodeParent(false);
    if (destroyBody) removed->body_.reset();
    return removed;
}

void JXANodeData::removeFromParent() {
    // The result is dropped, so this destroys the record itself; nothing may touch it after the
    // call.
    if (parent_) parent_->removeChild(this);
}

int JXANodeData::indexOfChild(const JXANodeData* child) const {
    const auto found = std::ranges::find(children_, child, &std::unique_ptr<JXANodeData>::get);
    return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

// The engine node's parent

bool JXANodeData::isStencilOfParent() const {
    // The role hangs on the name alone: a child is the stencil when its name equals the clipping
    // node's StencilName.
    if (!parent_ || parent_->type() != enNodeType::ClippingNode) return false;
    const JXAValue* stencilName = parent_->attribute(Attr::StencilName);
    return stencilName && stencilName->stringValue() == name_;
}

void JXANodeData::leaveStencilRole() {
    // Looks at appliedParent_ because parent_ may already be the new one. The stencil is cleared
    // only if it is still this node, not one that has replaced it.
    auto* clip = appliedParent_ ? dynamic_cast<ClipNode*>(appliedParent_->node_) : nullptr;
    if (clip && node_ && clip->getStencil() == node_) clip->setStencil(nullptr);
}

// Returns true when it has settled the node's place, which is the case for a stencil and for a
// record without a parent. A stencil is set on the clip node instead of being added as its child.
// False leaves the work to updateEngineNodeParent.
bool JXANodeData::updateClippingNodeParent(bool force) {
    if (parent_ == appliedParent_ && !force) return false;
    leaveStencilRole();
    auto* clip = isStencilOfParent() ? dynamic_cast<ClipNode*>(parent_->node_) : nullptr;
    if (parent_ && !clip) return false;

    if (ownedNode_) ownedNode_->removeFromParent();
    if (clip) clip->setStencil(node_);
    appliedParent_ = parent_;
    return true;
}

void JXANodeData::updateEngineNodeParent(bool force) {
    // Past this line parent_ is not null, since updateClippingNodeParent has dealt with that case.
    // `force` repeats the work under an unchanged parent.
    if (updateClippingNodeParent(force) || (parent_ == appliedParent_ && !force)) return;
    if (ownedNode_) {
        ownedNode_->removeFromParent();
        if (parent_->node_) parent_->node_->addChild(ownedNode_);
    }
    appliedParent_ = parent_;
}

// Moves only the engine node; the record keeps its place in the tree. On the way back, a node that
// has meanwhile been given another parent is left there.
void JXANodeData::setIndepent(bool independent) {
    independent_ = independent;
    if (!ownedNode_) return;
    if (independent) {
        ownedNode_->removeFromParent();
    } else if (parent_ && parent_->node_ && !ownedNode_->getParent()) {
        parent_->node_->addChild(ownedNode_);
    }
}

}  // namespace quorrix::JXANIM
