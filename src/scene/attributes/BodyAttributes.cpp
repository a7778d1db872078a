// The attributes of a physics body. The first one applied builds the body from all of them; later changes are ignored.

#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "scene/attributes/AttributeGroups.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/JXAnimNode.h"
#include "scene/physics/Limits.h"
#include "scene/physics/Shapes.h"

namespace quorrix::JXANIM {
namespace {

using namespace physics;

// The order matters: shapeOf casts the BodyShape integer straight to this type, so 0 is a box, 1 a
// circle, 2 a polygon and 3 a chain.
enum class ShapeKind { Box, Circle, Polygon, Chain };

// These bounds hold for positive densities only. Zero stays zero.
constexpr float kMinDensity = 1e-4f;
constexpr float kMaxDensity = 1e6f;
/// Of friction, restitution and the gravity scale.
constexpr float kMaxFactor = 1e3f;

/// Empty when the count asks for more vertices than there are attributes.
std::vector<b2Vec2> verticesOf(const AttributeChange& body, Attr countId, Attr first, Attr last) {
    // The ids from `first` to `last` must be consecutive, because vertex i is read from `first +
    // i`. With eight such ids a count of 8 is accepted and 9 is refused. A zero or negative count
    // skips the loop and also gives an empty list.
    const int count = body.member(countId).intValue();
    std::vector<b2Vec2> vertices;
    if (count > static_cast<int>(last) - static_cast<int>(first) + 1) return vertices;
    for (int i = 0; i < count; ++i) vertices.push_back(toB2(body.member(first + i).vec2Value()));
    return vertices;
}

std::unique_ptr<b2Shape> shapeOf(const AttributeChange& body) {
    using enum Attr;
    switch (static_cast<ShapeKind>(body.member(BodyShape).intValue())) {
    case ShapeKind::Box: return makeBox(body.member(BodyBoxSize).sizeValue());
    case ShapeKind::Circle: return makeCircle(body.member(BodyRadius).floatValue());
    case ShapeKind::Polygon:
        return makePolygon(verticesOf(body, PolygonVertexCount, PolygonVertexFirst, PolygonVertexLast));
    case ShapeKind::Chain: return makeChain(verticesOf(body, ChainVertexCount, ChainVertexFirst, ChainVertexLast));
    }
    // Reached when the integer matches none of the four kinds. applyBody then reports the missing
    // shape.
    return nullptr;
}

// Needs a player, which applyBody has checked.
b2BodyDef bodyDefinition(Node& node, const AttributeChange& body) {
    const JXAnimNode& player = *body.player();
    // The anchor point goes through world space into the player's space, so the body's position
    // does not depend on how deeply the node is nested.
    const Vec2 anchor = player.convertToNodeSpace(node.convertToWorldSpace(node.getAnchorPointInPoints()));
    // Box2D works in metres: at 32 pixels per metre, an anchor at x = 320 lands at 10.
    const b2Vec2 position = toB2(anchor / player.getPixelsPerMeter());
    const int type = body.member(Attr::BodyType).intValue();

    b2BodyDef definition;
    // Any other integer keeps the default of b2BodyDef, a static body.
    if (type == b2_kinematicBody || type == b2_dynamicBody) definition.type = static_cast<b2BodyType>(type);
    // A position out of range is dropped rather than clamped, which leaves the body at the world's
    // origin.
    if (isWithin(position, kMaxDistance)) definition.position = position;
    definition.gravityScale = clamped(body.member(Attr::BodyGravityScale).floatValue(), -kMaxFactor, kMaxFactor);
    definition.allowSleep = body.member(Attr::BodyAllowSleep).boolValue();
    // Leads from the body back to its node. It is a plain pointer and keeps nothing alive.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&node);
    return definition;
}

b2FixtureDef fixtureDefinition(const b2Shape& shape, const AttributeChange& body) {
    const float density = body.member(Attr::BodyDensity).floatValue();
    b2FixtureDef definition;
    // The definition only points to the shape, so the shape must live until CreateFixture has
    // cloned it.
    definition.shape = &shape;
    // A density of 0.00001 is raised to 0.0001, while -2 and NaN both fail the comparison and
    // become 0.
    definition.density = density > 0 ? std::clamp(density, kMinDensity, kMaxDensity) : 0;
    definition.friction = clamped(body.member(Attr::BodyFriction).floatValue(), 0, kMaxFactor);
    definition.restitution = clamped(body.member(Attr::BodyRestitution).floatValue(), 0, kMaxFactor);
    return definition;
}

}  // namespace

void applyBody(Node& node, const AttributeChange& change) {
    // These two ids never cause a body to be built.
    if (change.id == Attr::BodyDebugBox || change.id == Attr::BodyCenterOfMass) return;
    if (!change.component || !change.player() || change.record->getb2Body()) return;

    const std::shared_ptr<b2World>& world = change.player()->getb2World();
    const b2BodyDef definition = bodyDefinition(node, change);
    // The record gets the body before the shape is tried. If the shape then proves unusable, the
    // body stays without a fixture, and later changes stop at the check above.
    change.record->setb2Body(OwnedBody(world->CreateBody(&definition), {world}));

    if (const auto shape = shapeOf(change)) {
        const b2FixtureDef fixture = fixtureDefinition(*shape, change);
        change.record->getb2Body()->CreateFixture(&fixture);
    } else {
        log::error("scene ", change.player()->fileName(), ": the body of ", change.record->name(),
                   " has no usable shape");
    }
}

void readBody(const JXAComponent* component, Attr id, JXAValue& value) {
    const b2Body* body = component && component->nodeData() ? component->nodeData()->getb2Body() : nullptr;
    // Without a body the value keeps what it held.
    if (!body) return;
    switch (id) {
    case Attr::BodyGravityScale: return store<JXAFloat>(value, body->GetGravityScale());
    case Attr::BodyAllowSleep: return store<JXABool>(value, body->IsSleepingAllowed());
    // In the body's own coordinates, and in metres.
    case Attr::BodyCenterOfMass: return store<JXAVec2>(value, toVec2(body->GetLocalCenter()));
    default: return;
    }
}

}  // namespace quorrix::JXANIM
