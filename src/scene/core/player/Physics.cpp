// The player's physics world. Most scenes have no body, so the world and all that serves it are made on first use.

#include <box2d/box2d.h>

#include <limits>
#include <utility>

#include "scene/core/JXANodeData.h"
#include "scene/core/JXAUtils.h"
#include "scene/core/JXAnimNode.h"
#include "scene/physics/DebugDrawNode.h"
#include "scene/physics/JXADebugDraw.h"
#include "scene/physics/Limits.h"

namespace quorrix::JXANIM {
namespace {

constexpr float kMaxGravity = 1e4f;
constexpr uint32 kDebugParts = b2Draw::e_shapeBit | b2Draw::e_jointBit | b2Draw::e_pairBit | b2Draw::e_centerOfMassBit;

// Limits each axis by itself, so (20000, -5) becomes (10000, -5).
b2Vec2 usableGravity(Vec2 gravity) {
    return {physics::clamped(gravity.x, -kMaxGravity, kMaxGravity),
            physics::clamped(gravity.y, -kMaxGravity, kMaxGravity)};
}

template <typename Visit>
void visitTree(JXANodeData* record, const Visit& visit) {
    if (!record) return;
    visit(*record);
    for (const auto& child : record->children()) visitTree(child.get(), visit);
}

}  // namespace

// The world

const std::shared_ptr<b2World>& JXAnimNode::getb2World() {
    // The first call makes a world that this player owns. Callers that only want to know whether
    // there is a world must not ask here.
    if (!physics_.world) takeWorld(std::make_shared<b2World>(usableGravity(physics_.worldGravity)), true);
    return physics_.world;
}

void JXAnimNode::setb2World(std::shared_ptr<b2World> world, bool owned) {
    // The old world is left before the new one is taken, so no body or joint of the tree stays
    // behind in it. `world` is held by value, so passing the present world in is fine. Null only
    // releases.
    releaseb2World();
    if (world) takeWorld(std::move(world), owned);
    if (root_) root_->applyTree(false);
}

void JXAnimNode::takeWorld(std::shared_ptr<b2World> world, bool owned) {
    physics_.world = std::move(world);
    physics_.borrowed = !owned;
    // A borrowed world gets no debug node, gravity or drawer from this player; those are its
    // owner's business.
    if (!owned) return;
    // The node survives releaseb2World, so a later world of the player's own uses it again.
    if (!physics_.debugNode) {
        physics_.debugNode = make<DebugDrawNode>(this);
        physics_.debugNode->setCameraMask(getCameraMask());
        addChild(physics_.debugNode, std::numeric_limits<int>::max());
    }
    // Runs last because it needs both the world and the node: it attaches the drawer to one and
    // sets the visibility of the other.
    setDebugDraw(physics_.debugDrawOn);
}

void JXAnimNode::releaseb2World() {
    if (!physics_.world) return;
    // Box2D deletes a body's joints along with the body, so the joints are destroyed first, while
    // pointers to them are still valid.
    if (root_) root_->destroyAllJoints();
    visitTree(root_.get(), [](JXANodeData& record) { record.setb2Body(nullptr); });
    physics_.jointsByTag.clear();
    // Nested players may go on holding the world.
    if (!physics_.borrowed) physics_.world->SetDebugDraw(nullptr);
    physics_.world.reset();
    physics_.borrowed = false;
}

void JXAnimNode::placeBorrowingBodies() {
    if (!physics_.borrowed) return;
    // Climbs past hosts that borrow as well, up to the nearest one that does not. If that one has
    // another world, there is nothing to place.
    const JXAnimNode* lender = getHost();
    while (lender && lender->physics_.borrowed) lender = lender->getHost();
    if (!lender || !lender->physics_.debugNode || lender->physics_.world != physics_.world) return;

    // The world's list can hold bodies of several players, so a body counts only if its node is
    // this player or lies below it. A body without a node is skipped.
    for (b2Body* body = physics_.world->GetBodyList(); body; body = body->GetNext()) {
        const Node* link = reinterpret_cast<const Node*>(body->GetUserData().pointer);
        while (link && link != this) link = link->getParent();
        if (link) lender->physics_.debugNode->placeAtNode(*body);
    }
}

bool JXAnimNode::hasBodies() const { return physics_.world && physics_.world->GetBodyCount() > 0; }

void JXAnimNode::updateb2World(float dt) {
    if (physics_.debugNode) physics_.debugNode->updateb2World(dt);
}

// Settings

void JXAnimNode::setWorldGravity(Vec2 gravity) {
    physics_.worldGravity = gravity;
    // The gravity is stored unclamped, and only what goes to Box2D is limited. With no world yet,
    // getb2World uses the stored value later.
    if (physics_.world && !physics_.borrowed) physics_.world->SetGravity(usableGravity(gravity));
}

void JXAnimNode::setPixelsPerMeter(float pixels) {
    physics_.pixelsPerMeter = pixels;
    if (physics_.debugDraw) physics_.debugDraw->setRatio(pixels);
}

void JXAnimNode::setDebugDraw(bool on) {
    physics_.debugDrawOn = on;
    // The drawer is made when first switched on and then kept. That has to happen before the last
    // line, which hands it to the world.
    if (on && !physics_.debugDraw) {
        physics_.debugDraw = std::make_unique<JXADebugDraw>(physics_.pixelsPerMeter);
        physics_.debugDraw->SetFlags(kDebugParts);
    }
    if (physics_.debugNode) physics_.debugNode->setVisible(on);
    if (physics_.world && !physics_.borrowed) physics_.world->SetDebugDraw(on ? physics_.debugDraw.get() : nullptr);
}

// Look-ups

void JXAnimNode::setJointTag(const std::string& tag, b2Joint& joint) {
    physics_.jointsByTag.insert_or_assign(tag, WeakJoint(joint));
}

b2Joint* JXAnimNode::getJointByTag(std::string_view tag) const {
    const auto found = physics_.jointsByTag.find(tag);
    // The joint is looked up in the present world at each call, not kept as a bare pointer. An
    // unknown tag gives null.
    return found == physics_.jointsByTag.end() ? nullptr : found->second.findIn(findb2World());
}

float JXAnimNode::getGlobalRotation(const Node* node) const { return JXAUtils::getParentRotation(node, this); }

}  // namespace quorrix::JXANIM
