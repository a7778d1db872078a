/*
 * Turns each component kind into a class of its own by passing the kind as a template argument to
 * one of two templates. PlainComponent serves kinds that only hold attributes, and JointComponent
 * serves the joint kinds, whose components can also hold children. Neither adds data: the
 * constructor hands the kind to the base class, which fills in the entries, and makeSibling lets
 * the base class create an object of the same kind when it copies. The aliases at the end are the
 * names that the component factory uses.
 */
#pragma once

#include <memory>

#include "scene/components/JXAComponent.h"
#include "scene/components/JXAGroupComponent.h"

// The kinds differ only in their rows of the attribute table.

namespace quorrix::JXANIM {

// Two kinds give two unrelated classes, although their code is the same.
template <enComponentType Type>
class PlainComponent final : public JXAComponent {
public:
    explicit PlainComponent(JXANodeData* record) : JXAComponent(Type, record) {}

private:
    // JXAComponent::copy calls this first and then copies the entries across, so the new object
    // only needs the right class and the target record.
    std::unique_ptr<JXAComponent> makeSibling(JXANodeData* record) const override {
        return std::make_unique<PlainComponent>(record);
    }
};

/// A node's joints of one kind: a group with one child, of the same kind, per joint.
template <enComponentType Type>
class JointComponent final : public JXAGroupComponent {
public:
    // Adds no child. The record reader relies on this: it builds the bare group and then adds each
    // stored joint, so a child made here would turn two stored joints into three.
    explicit JointComponent(JXANodeData* record) : JXAGroupComponent(Type, record) {}

    /// A group that holds one joint.
    static std::unique_ptr<JointComponent> create(JXANodeData* record) {
        // Group and child are objects of the same class and share the record; only their places in
        // the tree tell them apart.
        auto group = std::make_unique<JointComponent>(record);
        group->addComponent(std::make_unique<JointComponent>(record));
        return group;
    }

private:
    // Uses the constructor and not create, so the sibling starts without a joint.
    std::unique_ptr<JXAComponent> makeSibling(JXANodeData* record) const override {
        return std::make_unique<JointComponent>(record);
    }
};

using JXALayoutComponent = PlainComponent<enComponentType::Layout>;
using JXAAnimationComponent = PlainComponent<enComponentType::Animation>;
using JXANodeComponent = PlainComponent<enComponentType::Node>;
using JXALabelComponent = PlainComponent<enComponentType::Label>;
using JXASpriteComponent = PlainComponent<enComponentType::Sprite>;
using JXAShaderComponent = PlainComponent<enComponentType::Shader>;
using JXAAnimNodeComponent = PlainComponent<enComponentType::AnimNode>;
using JXATouchEventComponent = PlainComponent<enComponentType::TouchEvent>;
using JXAScale9SpriteComponent = PlainComponent<enComponentType::Scale9Sprite>;
using JXALayerComponent = PlainComponent<enComponentType::Layer>;
using JXAColorLayerComponent = PlainComponent<enComponentType::ColorLayer>;
using JXACameraComponent = PlainComponent<enComponentType::Camera>;
using JXASprite3DComponent = PlainComponent<enComponentType::Sprite3D>;
using JXASpineComponent = PlainComponent<enComponentType::Spine>;
using JXAParticleSystemComponent = PlainComponent<enComponentType::ParticleSystem>;
using JXACallbackComponent = PlainComponent<enComponentType::Callback>;
using JXASoundComponent = PlainComponent<enComponentType::Sound>;
using JXAb2BodyComponent = PlainComponent<enComponentType::Body>;
using JXAb2MotorJointComponent = JointComponent<enComponentType::MotorJoint>;
using JXAb2DistanceJointComponent = JointComponent<enComponentType::DistanceJoint>;
using JXAb2RevoluteJointComponent = JointComponent<enComponentType::RevoluteJoint>;
using JXAb2FrictionJointComponent = JointComponent<enComponentType::FrictionJoint>;
using JXAb2PrismaticJointComponent = JointComponent<enComponentType::PrismaticJoint>;
using JXAActionsComponent = PlainComponent<enComponentType::Actions>;
using JXAClippingNodeComponent = PlainComponent<enComponentType::ClippingNode>;
using JXAEditBoxComponent = PlainComponent<enComponentType::EditBox>;
using JXAScrollViewComponent = PlainComponent<enComponentType::ScrollView>;
using JXATileMapComponent = PlainComponent<enComponentType::TileMap>;
using JXARichTextComponent = PlainComponent<enComponentType::RichText>;

}  // namespace quorrix::JXANIM
