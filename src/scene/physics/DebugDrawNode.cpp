#include "scene/physics/DebugDrawNode.h"

#include <box2d/box2d.h>

#include <cmath>
#include <utility>

#include "scene/core/JXAnimNode.h"
#include "scene/physics/JXADebugDraw.h"
#include "scene/physics/Limits.h"

namespace quorrix::JXANIM {
namespace {

using namespace physics;

constexpr float kStepSeconds = 1.0f / 60;
constexpr int kVelocityIterations = 10;
constexpr int kPositionIterations = 1;

/// Null for a body that stands for no node or is switched off.
Node* nodeOf(b2Body& body) { return body.IsEnabled() ? reinterpret_cast<Node*>(body.GetUserData().pointer) : nullptr; }

bool isInReach(const b2Vec2& position, float angle) {
    return isWithin(position, kMaxDistance) && isWithin(angle, kMaxMagnitude);
}

bool isSound(const b2Body& body) {
    return isInReach(body.GetPosition(), body.GetAngle()) && isWithin(body.GetLinearVelocity(), kMaxMagnitude) &&
           isWithin(body.GetAngularVelocity(), kMaxMagnitude);
}

void restAt(b2Body& body, const b2Vec2& position, float angle) {
    body.SetLinearVelocity(b2Vec2_zero);
    body.SetAngularVelocity(0);
    body.SetAwake(true);
    if (isInReach(position, angle)) body.SetTransform(position, angle);
}

void recover(b2Body& body, const b2Vec2& position, float angle) {
    restAt(body, position, angle);
    if (body.GetType() != b2_staticBody) return;
    // NaN spreads to a static body's velocity too, which only a change of type resets.
    body.SetType(b2_kinematicBody);
    body.SetType(b2_staticBody);
}

}  // namespace

DebugDrawNode* DebugDrawNode::create(JXAnimNode* player) { return autorelease(make<DebugDrawNode>(player)); }

DebugDrawNode::DebugDrawNode(JXAnimNode* player) : player_(player) {}

b2World* DebugDrawNode::ownWorld() const {
    return player_ && !player_->isb2WorldBorrowed() ? player_->findb2World() : nullptr;
}

void DebugDrawNode::updateb2World(float /*dt*/) {
    b2World* world = ownWorld();
    if (!world) return;
    const bool advances = !std::exchange(skipsNextStep_, false) && player_->isBox2dEnabled();
    if (advances) simulate(*world);

    for (b2Body* body = world->GetBodyList(); body; body = body->GetNext()) {
        Node* node = nodeOf(*body);
        if (!node) continue;
        if (advances) {
            moveNodeTo(*body, *node);
        } else {
            placeAtNode(*body);
        }
    }
    // A step of no length clears the forces, and the list of moved shapes that would otherwise grow without end.
    if (!advances) world->Step(0, 0, 0);
    requestRedraw();
}

void DebugDrawNode::simulate(b2World& world) {
    poses_.clear();
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        poses_.push_back({body, body->GetPosition(), body->GetAngle()});
    }
    world.Step(kStepSeconds, kVelocityIterations, kPositionIterations);

    // Constraints that contradict each other can make the solver diverge. The bodies that it threw are put back, and
    // the next step does not start from the impulses that did it.
    bool diverged = false;
    for (const auto& [body, position, angle] : poses_) {
        if (isSound(*body)) continue;
        recover(*body, position, angle);
        diverged = true;
    }
    world.SetWarmStarting(!diverged);
}

void DebugDrawNode::moveNodeTo(const b2Body& body, Node& node) const {
    const Node* parent = node.getParent();
    if (!parent) return;
    Vec2 position =
        parent->convertToNodeSpace(convertToWorldSpace(toVec2(body.GetPosition()) * player_->getPixelsPerMeter()));
    if (node.isIgnoreAnchorPointForPosition()) position -= node.getAnchorPointInPoints();
    const float rotation = -glm::degrees(body.GetAngle()) - player_->getGlobalRotation(parent);
    if (!toB2(position).IsValid() || !std::isfinite(rotation)) return;
    node.setPosition(position);
    node.setRotation(rotation);
}

void DebugDrawNode::placeAtNode(b2Body& body) const {
    const Node* node = nodeOf(body);
    if (!node || !player_) return;
    const Vec2 anchor = convertToNodeSpace(node->convertToWorldSpace(node->getAnchorPointInPoints()));
    const Vec2 position = anchor / player_->getPixelsPerMeter() * Vec2(getScale3D());
    restAt(body, toB2(position), -glm::radians(player_->getGlobalRotation(node)));
}

void DebugDrawNode::draw(Renderer& renderer, const Mat4& world) {
    b2World* physicsWorld = ownWorld();
    JXADebugDraw* debugDraw = physicsWorld ? player_->getDebugDraw() : nullptr;
    if (!debugDraw) return;
    debugDraw->canvas().clear();
    physicsWorld->DebugDraw();
    debugDraw->canvas().draw(renderer, world);
}

}  // namespace quorrix::JXANIM
