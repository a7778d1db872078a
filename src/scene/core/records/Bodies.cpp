// A node record's body and joints.

#include <box2d/box2d.h>

#include <algorithm>

#include "scene/core/JXANodeData.h"
#include "scene/core/JXAnimNode.h"

namespace quorrix::JXANIM {

// Asked for anew each time and null without a player, so no record keeps a world pointer of its
// own.
b2World* JXANodeData::world() const { return player_ ? player_->findb2World() : nullptr; }

void JXANodeData::setJoint(enComponentType type, b2Joint* joint) {
    if (!joint) return;
    // Box2D destroys a joint along with either of its bodies, so only a weak reference is kept, to
    // be checked against the world before use.
    const JointEntry entry{type, WeakJoint(*joint)};
    if (std::ranges::count(joints_, entry) == 0) joints_.push_back(entry);
}

int JXANodeData::getJointCount(enComponentType type) const {
    // Joints that have since left the world are not counted.
    return static_cast<int>(std::ranges::count_if(
        joints_, [&](const JointEntry& entry) { return entry.type == type && entry.joint.findIn(world()); }));
}

void JXANodeData::destroyAllJoints(enComponentType type) {
    for (const JointEntry& entry : joints_) {
        if (b2Joint* joint = entry.type == type ? entry.joint.findIn(world()) : nullptr) world()->DestroyJoint(joint);
    }
    // Entries go even if their joint was already gone.
    std::erase_if(joints_, [type](const JointEntry& entry) { return entry.type == type; });
}

// Each round removes every entry of the front type, so the loop ends.
void JXANodeData::destroyAllJoints() {
    while (!joints_.empty()) destroyAllJoints(joints_.front().type);
    for (const auto& child : children_) child->destroyAllJoints();
}

}  // namespace quorrix::JXANIM
