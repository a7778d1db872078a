// The attributes of the five kinds of joint. The first one applied builds all the record's joints of its kind.

#include <box2d/box2d.h>

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "scene/attributes/AttributeGroups.h"
#include "scene/components/AttributeTable.h"
#include "scene/components/JXAGroupComponent.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/JXAnimNode.h"
#include "scene/physics/Limits.h"

namespace quorrix::JXANIM {
namespace {

using namespace physics;
using enum Attr;

/// Reads one joint's values, and builds the joint unless one of them is impossible.
class JointDraft {
public:
    JointDraft(const AttributeChange& values, b2Body& bodyA, b2Body& bodyB) : a(&bodyA), b(&bodyB), values_(values) {}

    bool isOn(Attr id) const { return values_.member(id).boolValue(); }

    float number(Attr id) {
        const float value = values_.member(id).floatValue();
        require(isWithin(value, kMaxMagnitude));
        return value;
    }

    /// A maximum force or torque. Scenes write a huge one for "as much as it takes".
    float strength(Attr id) {
        const float value = values_.member(id).floatValue();
        require(value >= 0);
        return std::min(value, kMaxMagnitude);
    }

    b2Vec2 vector(Attr id) {
        const b2Vec2 value = toB2(values_.member(id).vec2Value());
        require(isWithin(value, kMaxLength));
        return value;
    }

    void require(bool condition) { possible_ &= condition; }
    b2Joint* build(const b2JointDef& joint) const { return possible_ ? a->GetWorld()->CreateJoint(&joint) : nullptr; }

    b2Body* const a;
    b2Body* const b;

private:
    const AttributeChange& values_;
    bool possible_ = true;
};

b2Joint* buildMotor(JointDraft& draft) {
    b2MotorJointDef joint;
    joint.Initialize(draft.a, draft.b);
    joint.maxForce = draft.strength(MotorMaxForce);
    joint.maxTorque = draft.strength(MotorMaxTorque);
    return draft.build(joint);
}

b2Joint* buildDistance(JointDraft& draft) {
    b2DistanceJointDef joint;
    joint.Initialize(draft.a, draft.b, draft.a->GetWorldPoint(draft.vector(DistanceAnchorA)),
                     draft.b->GetWorldPoint(draft.vector(DistanceAnchorB)));
    return draft.build(joint);
}

b2Joint* buildRevolute(JointDraft& draft) {
    b2RevoluteJointDef joint;
    joint.Initialize(draft.a, draft.b, draft.a->GetWorldPoint(draft.vector(RevoluteAnchor)));
    joint.enableLimit = draft.isOn(RevoluteLimit);
    joint.lowerAngle = draft.number(RevoluteLowerAngle);
    joint.upperAngle = draft.number(RevoluteUpperAngle);
    joint.enableMotor = draft.isOn(RevoluteMotor);
    joint.maxMotorTorque = draft.strength(RevoluteMaxTorque);
    joint.motorSpeed = draft.number(RevoluteSpeed);
    draft.require(!joint.enableLimit || joint.lowerAngle <= joint.upperAngle);
    return draft.build(joint);
}

b2Joint* buildFriction(JointDraft& draft) {
    b2FrictionJointDef joint;
    joint.Initialize(draft.a, draft.b, draft.a->GetWorldPoint(draft.vector(FrictionAnchor)));
    joint.maxForce = draft.strength(FrictionMaxForce);
    joint.maxTorque = draft.strength(FrictionMaxTorque);
    return draft.build(joint);
}

b2Joint* buildPrismatic(JointDraft& draft) {
    b2PrismaticJointDef joint;
    joint.Initialize(draft.a, draft.b, draft.a->GetWorldPoint(draft.vector(PrismaticAnchor)), b2Vec2_zero);
    // Box2D normalises the axis, and leaves a zero one at zero: the bodies then only keep their angle to each other.
    joint.localAxisA = draft.vector(PrismaticAxis);
    joint.enableLimit = draft.isOn(PrismaticLimit);
    joint.lowerTranslation = draft.number(PrismaticLower);
    joint.upperTranslation = draft.number(PrismaticUpper);
    joint.enableMotor = draft.isOn(PrismaticMotor);
    joint.maxMotorForce = draft.strength(PrismaticMaxForce);
    joint.motorSpeed = draft.number(PrismaticSpeed);
    // Box2D insists on the order of the limits even while they are off.
    if (!joint.enableLimit) joint.upperTranslation = std::max(joint.lowerTranslation, joint.upperTranslation);
    draft.require(joint.lowerTranslation <= joint.upperTranslation);
    return draft.build(joint);
}

struct JointKind {
    enComponentType type;
    Attr otherBody;
    Attr tag;
    b2Joint* (*build)(JointDraft&);
};

constexpr JointKind kKinds[] = {
    {enComponentType::MotorJoint, MotorOtherBody, MotorTag, buildMotor},
    {enComponentType::DistanceJoint, DistanceOtherBody, DistanceTag, buildDistance},
    {enComponentType::RevoluteJoint, RevoluteOtherBody, RevoluteTag, buildRevolute},
    {enComponentType::FrictionJoint, FrictionOtherBody, FrictionTag, buildFriction},
    {enComponentType::PrismaticJoint, PrismaticOtherBody, PrismaticTag, buildPrismatic},
};

/// Null unless the record and the one that it names have two bodies in their player's world.
b2Joint* buildJoint(const JointKind& kind, const AttributeChange& values) {
    const JXAnimNode& player = *values.player();
    const JXANodeData* other = player.getNodeDataByName(values.member(kind.otherBody).stringValue());
    b2Body* a = values.record->getb2Body();
    b2Body* b = other ? other->getb2Body() : nullptr;
    const auto isInWorld = [&player](b2Body* body) { return body && body->GetWorld() == player.findb2World(); };
    if (a == b || !isInWorld(a) || !isInWorld(b)) return nullptr;
    JointDraft draft(values, *a, *b);
    return kind.build(draft);
}

}  // namespace

void applyJoints(const AttributeChange& change) {
    const JointKind& kind = *std::ranges::find(kKinds, componentTypeOf(change.id), &JointKind::type);
    const auto* group = dynamic_cast<const JXAGroupComponent*>(change.component);
    if (!group || !change.player() || change.record->getJointCount(kind.type) > 0) return;
    change.record->destroyAllJoints(kind.type);

    // One tag serves the whole group: that of its current child.
    const std::string& tag = change.member(kind.tag).stringValue();
    // While nothing is built, every attribute tries again. The first of a freshly read scene speaks for them all.
    const bool reportsFailure = change.reload && change.id == attributesOf(kind.type).front().id;
    for (const auto& child : group->children()) {
        const AttributeChange values{change.id, change.value, child.get(), change.record, change.reload};
        if (b2Joint* joint = buildJoint(kind, values)) {
            change.record->setJoint(kind.type, joint);
            if (!tag.empty()) change.player()->setJointTag(tag, *joint);
        } else if (reportsFailure) {
            log::error("scene ", change.player()->fileName(), ": the ", componentTypeName(kind.type), " from ",
                       change.record->name(), " to ", values.member(kind.otherBody).stringValue(), " is impossible");
        }
    }
}

}  // namespace quorrix::JXANIM
