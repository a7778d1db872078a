/*
 * Pairs each node type with a record and an engine node that fit together. makeNodeData picks the
 * two classes by type; build then takes the offered node or constructs one, and hands it to the
 * new record. makeNamedNodeData goes the same way and names the record afterwards. The unknown
 * type yields null, which makeNamedNodeData passes on.
 */
#include "scene/core/records/NodeKinds.h"

#include "engine/display/ColorLayer.h"
#include "engine/display/Sprite.h"
#include "engine/nodes/Layer.h"
#include "scene/core/JXAnimNode.h"
#include "scene/widgets/JXACameraNode.h"
#include "scene/widgets/JXAClippingNode.h"
#include "scene/widgets/JXAEditBox.h"
#include "scene/widgets/JXALabel.h"
#include "scene/widgets/JXARichTextNode.h"
#include "scene/widgets/JXAScale9Sprite.h"
#include "scene/widgets/JXASprite3D.h"
#include "scene/widgets/containers/JXAParticleSystemContainer.h"
#include "scene/widgets/containers/JXASpineContainer.h"
#include "scene/widgets/containers/JXATileMapContainer.h"
#include "scene/widgets/containers/JXAnimNodeContainer.h"
#include "scene/widgets/scroll/JXAScrollView.h"

namespace quorrix::JXANIM {
namespace {

/// `arguments` are those of the engine node's constructor.
template <typename Record, typename EngineNode, typename... Arguments>
std::unique_ptr<JXANodeData> build(JXAnimNode* player, Node* offered, Arguments... arguments) {
    // The cast is the test of the offer: null and a node of another class both come out as null
    // and count as no offer. For enNodeType::Node any node passes, even the player itself, which
    // is how a root record comes to stand for its player.
    Ptr<Node> node = dynamic_cast<EngineNode*>(offered);
    if (!node && player) node = make<EngineNode>(arguments...);
    return std::make_unique<Record>(player, node);
}

}  // namespace

std::unique_ptr<JXANodeData> makeNodeData(enNodeType type, JXAnimNode* player, Node* offered) {
    switch (type) {
    case enNodeType::Node: return build<JXANodeData, Node>(player, offered);
    case enNodeType::Label: return build<JXALabelData, JXALabel>(player, offered);
    case enNodeType::Sprite: return build<JXASpriteData, Sprite>(player, offered);
    case enNodeType::AnimNode: return build<JXAnimNodeData, JXAnimNodeContainer>(player, offered);
    case enNodeType::Scale9Sprite: return build<JXA9SpriteNodeData, JXAScale9Sprite>(player, offered);
    case enNodeType::Layer: return build<JXALayerNodeData, Layer>(player, offered);
    case enNodeType::ColorLayer: return build<JXAColorLayerNodeData, GradientLayer>(player, offered);
    // The second `player` is for the engine node's constructor. build constructs only when there
    // is a player, so that constructor does not receive null.
    case enNodeType::Camera: return build<JXACameraNodeData, JXACameraNode>(player, offered, player);
    case enNodeType::Sprite3D: return build<JXASprite3DNodeData, JXASprite3D>(player, offered);
    case enNodeType::Spine: return build<JXASpineNodeData, JXASpineContainer>(player, offered, player);
    case enNodeType::Particle:
        return build<JXAParticleSystemNodeData, JXAParticleSystemContainer>(player, offered, player);
    case enNodeType::ClippingNode: return build<JXAClippingNodeData, JXAClippingNode>(player, offered);
    case enNodeType::EditBox: return build<JXAEditBoxData, JXAEditBox>(player, offered);
    case enNodeType::ScrollView: return build<JXAScrollViewData, JXAScrollView>(player, offered, /*clips=*/true);
    case enNodeType::TileMap: return build<JXATileMapNodeData, JXATileMapContainer>(player, offered);
    case enNodeType::RichText: return build<JXARichTextNodeData, JXARichTextNode>(player, offered);
    case enNodeType::Unknown: break;
    }
    return nullptr;
}

std::unique_ptr<JXANodeData> makeNamedNodeData(enNodeType type, std::string_view name, JXAnimNode* player) {
    auto record = makeNodeData(type, player);
    // Without a player there is no index to search for a free name, so `name` is taken as it
    // stands.
    if (record) record->setName(player ? player->getDefaultNewName(name) : std::string(name));
    return record;
}

}  // namespace quorrix::JXANIM
