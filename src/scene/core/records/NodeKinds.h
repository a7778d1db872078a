#pragma once

#include <memory>
#include <string_view>

#include "scene/core/JXANodeData.h"

// The kinds of node record. They differ in the engine node they show and the components they start with.

namespace quorrix::JXANIM {

/// A record with the engine node of its type: `offered` when that is of the right class, else a new one. Without a
/// player it gets no engine node. Null for an unknown type.
std::unique_ptr<JXANodeData> makeNodeData(enNodeType type, JXAnimNode* player, Node* offered = nullptr);

/// The same, named by a name derived from `name` that is free in `player`.
std::unique_ptr<JXANodeData> makeNamedNodeData(enNodeType type, std::string_view name, JXAnimNode* player);

template <enNodeType Type, enComponentType... BuiltIn>
class TypedNodeData final : public JXANodeData {
public:
    TypedNodeData(JXAnimNode* player, Node* node) : JXANodeData(player, node) {
        (addComponent(JXAComponent::createComponetByType(BuiltIn, this)), ...);
    }

    static std::unique_ptr<JXANodeData> createNodeData(std::string_view name, JXAnimNode* player) {
        return makeNamedNodeData(Type, name, player);
    }

    enNodeType type() const override { return Type; }
};

using JXALabelData = TypedNodeData<enNodeType::Label, enComponentType::Label>;
using JXASpriteData = TypedNodeData<enNodeType::Sprite, enComponentType::Sprite>;
using JXAnimNodeData = TypedNodeData<enNodeType::AnimNode, enComponentType::AnimNode>;
using JXA9SpriteNodeData = TypedNodeData<enNodeType::Scale9Sprite, enComponentType::Scale9Sprite>;
using JXALayerNodeData = TypedNodeData<enNodeType::Layer, enComponentType::Layer>;
using JXAColorLayerNodeData =
    TypedNodeData<enNodeType::ColorLayer, enComponentType::Layer, enComponentType::ColorLayer>;
using JXACameraNodeData = TypedNodeData<enNodeType::Camera, enComponentType::Camera>;
using JXASprite3DNodeData = TypedNodeData<enNodeType::Sprite3D, enComponentType::Sprite3D>;
using JXASpineNodeData = TypedNodeData<enNodeType::Spine, enComponentType::Spine>;
using JXAParticleSystemNodeData = TypedNodeData<enNodeType::Particle, enComponentType::ParticleSystem>;
using JXAClippingNodeData = TypedNodeData<enNodeType::ClippingNode, enComponentType::ClippingNode>;
using JXAEditBoxData = TypedNodeData<enNodeType::EditBox, enComponentType::EditBox>;
using JXAScrollViewData = TypedNodeData<enNodeType::ScrollView, enComponentType::ScrollView>;
using JXATileMapNodeData = TypedNodeData<enNodeType::TileMap, enComponentType::TileMap>;
using JXARichTextNodeData = TypedNodeData<enNodeType::RichText, enComponentType::RichText>;

}  // namespace quorrix::JXANIM
