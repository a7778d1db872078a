/*
 * Tells joints apart by serials in their user data, not by addresses, which Box2D can reuse for
 * new joints.
 */
#include "scene/physics/Handles.h"

#include <box2d/box2d.h>

namespace quorrix::JXANIM {
namespace {

std::uintptr_t serialOf(b2Joint& joint) {
    static std::uintptr_t last = 0;
    std::uintptr_t& serial = joint.GetUserData().pointer;
    // 0 means unmarked, so marking a joint again keeps its serial and equal handles name one
    // joint.
    if (serial == 0) serial = ++last;
    return serial;
}

}  // namespace

void BodyDeleter::operator()(b2Body* body) const { world->DestroyBody(body); }

WeakJoint::WeakJoint(b2Joint& joint) : serial_(serialOf(joint)) {}

b2Joint* WeakJoint::findIn(b2World* world) const {
    b2Joint* joint = world ? world->GetJointList() : nullptr;
    while (joint && joint->GetUserData().pointer != serial_) joint = joint->GetNext();
    return joint;
}

}  // namespace quorrix::JXANIM
