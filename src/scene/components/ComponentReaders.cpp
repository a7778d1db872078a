// The component factory and the two stored forms of a component.

#include <cstdint>
#include <utility>

#include "engine/base/Text.h"
#include "engine/files/Json.h"
#include "scene/components/ComponentKinds.h"
#include "scene/components/JXAComponent.h"
#include "scene/core/JXAData.h"
#include "scene/core/JXANodeData.h"

namespace quorrix::JXANIM {
namespace {

/// Scenes need two levels: a group and its joints.
constexpr int kMaxGroupDepth = 8;
/// An entry starts with its id and its value's kind, a record with its type and its entry count.
constexpr int kMinItemBytes = 2 * sizeof(std::int32_t);

}  // namespace

// Returns null for None, for Animation and for numbers outside the enum, and callers treat that as
// a component to leave out. Joint kinds come back as groups without a child. A new kind needs a
// case here as well as its rows in the attribute table.
std::unique_ptr<JXAComponent> JXAComponent::createComponetByType(enComponentType type, JXANodeData* record) {
    using enum enComponentType;
    switch (type) {
    case Group: return std::make_unique<JXAGroupComponent>(record);
    case Layout: return std::make_unique<JXALayoutComponent>(record);
    case Node: return std::make_unique<JXANodeComponent>(record);
    case Label: return std::make_unique<JXALabelComponent>(record);
    case Sprite: return std::make_unique<JXASpriteComponent>(record);
    case Shader: return std::make_unique<JXAShaderComponent>(record);
    case AnimNode: return std::make_unique<JXAAnimNodeComponent>(record);
    case TouchEvent: return std::make_unique<JXATouchEventComponent>(record);
    case Scale9Sprite: return std::make_unique<JXAScale9SpriteComponent>(record);
    case Layer: return std::make_unique<JXALayerComponent>(record);
    case ColorLayer: return std::make_unique<JXAColorLayerComponent>(record);
    case Camera: return std::make_unique<JXACameraComponent>(record);
    case Sprite3D: return std::make_unique<JXASprite3DComponent>(record);
    case Spine: return std::make_unique<JXASpineComponent>(record);
    case ParticleSystem: return std::make_unique<JXAParticleSystemComponent>(record);
    case Callback: return std::make_unique<JXACallbackComponent>(record);
    case Sound: return std::make_unique<JXASoundComponent>(record);
    case Body: return std::make_unique<JXAb2BodyComponent>(record);
    case MotorJoint: return std::make_unique<JXAb2MotorJointComponent>(record);
    case DistanceJoint: return std::make_unique<JXAb2DistanceJointComponent>(record);
    case RevoluteJoint: return std::make_unique<JXAb2RevoluteJointComponent>(record);
    case FrictionJoint: return std::make_unique<JXAb2FrictionJointComponent>(record);
    case PrismaticJoint: return std::make_unique<JXAb2PrismaticJointComponent>(record);
    case Actions: return std::make_unique<JXAActionsComponent>(record);
    case ClippingNode: return std::make_unique<JXAClippingNodeComponent>(record);
    case EditBox: return std::make_unique<JXAEditBoxComponent>(record);
    case ScrollView: return std::make_unique<JXAScrollViewComponent>(record);
    case TileMap: return std::make_unique<JXATileMapComponent>(record);
    case RichText: return std::make_unique<JXARichTextComponent>(record);
    default: return nullptr;
    }
}

// A plain group has no JSON form, so it is refused before anything is built. Null means that the
// kind cannot be made and its content was not looked at.
std::unique_ptr<JXAComponent> JXAComponent::componentFromJson(enComponentType type, const JsonValue& content,
                                                              JXANodeData* record) {
    auto component = type == enComponentType::Group ? nullptr : createComponetByType(type, record);
    if (component) component->parseNodeComponent(content);
    return component;
}

void JXAComponent::JsonToComponents(const JsonValue& components, JXANodeData* record) {
    for (const auto& member : json::members(components)) {
        // An unknown name becomes None, for which the factory returns null, so such members are
        // skipped and the rest of the scene still loads.
        auto component = componentFromJson(componentTypeNamed(json::nameOf(member)), member.value, record);
        if (component) record->addComponent(std::move(component));
    }
}

void JXAComponent::parseNodeComponent(const JsonValue& content) {
    for (const auto& member : json::members(content)) {
        // Members are keyed by number, not by the attribute's scene name: the id is the integer at
        // the start of the key. An id that the kind has no row for still gets an entry, because
        // adopt inserts missing ones.
        adopt(static_cast<Attr>(leadingInt(json::nameOf(member))), JXAValue::createValue(member.value, player()));
    }
}

// The outermost record counts as depth 1, so eight levels are accepted and a ninth fails.
std::unique_ptr<JXAComponent> JXAComponent::createFromData(JXAData& data, JXANodeData* record) {
    return readRecord(data, record, 1);
}

// A record is its type, an entry count and the entries, each an id followed by a value; for group
// kinds a child count and the child records follow. A sprite record (type 6) thus ends after its
// entries, while a motor joint (type 20) goes on with its children, which are read by recursion.
std::unique_ptr<JXAComponent> JXAComponent::readRecord(JXAData& data, JXANodeData* record, int depth) {
    if (depth > kMaxGroupDepth) data.fail("component groups are nested too deeply");
    const auto type = static_cast<enComponentType>(data.readInt());
    // May be null for a kind that is not made; reading goes on regardless, since the next record
    // starts only after this one's entries.
    auto component = createComponetByType(type, record);

    // The values of a kind that we do not make are read all the same, to get past them.
    for (int left = data.readCount(kMinItemBytes); left > 0 && !data.failed(); --left) {
        // The id must be read before the value, as that is their order in the data. Both loops
        // test failed on every round, so a broken record ends early instead of running through its
        // whole count.
        const auto id = static_cast<Attr>(data.readInt());
        auto value = JXAValue::createValue(data, record ? record->player() : nullptr);
        if (component) component->adopt(id, std::move(value));
    }
    if (isGroup(type)) {
        // The cast relies on the factory: each kind that isGroup accepts has a case there that
        // returns a JXAGroupComponent, so the pointer is not null here. A new joint kind inside
        // the enum's joint range needs such a case too.
        auto& group = static_cast<JXAGroupComponent&>(*component);
        for (int left = data.readCount(kMinItemBytes); left > 0 && !data.failed(); --left) {
            group.addComponent(readRecord(data, record, depth + 1));
        }
    }
    // One failure anywhere discards the whole component, including children that were read before
    // it.
    return data.failed() ? nullptr : std::move(component);
}

}  // namespace quorrix::JXANIM
