// The attributes of every node, of layers and of colour layers.

#include <cmath>
#include <cstdint>

#include "engine/display/ColorLayer.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/Node.h"
#include "scene/attributes/AttributeGroups.h"
#include "scene/core/JXANodeData.h"

namespace quorrix::JXANIM {
namespace {

// Carries attribute values to and from plain nodes, layers and gradient layers. Each kind has an
// apply function, which picks a setter by the attribute's id, and a read function, which stores
// the getter's result in the caller's value under the matching value type. Ids that a function
// does not know are skipped, so a node can be offered to several groups in turn and a read leaves
// the value untouched. Most attributes map straight to one setter; the size, the blend pair and
// the gradient's angle need more work. A new size also lays out the children again, provided the
// change carries a record.
void resize(Node& node, const AttributeChange& change) {
    node.setContentSize(change.value.sizeValue());
    if (!change.record) return;
    // The children's layout is computed anew after the size is set, since it has to see the new
    // size of the parent.
    for (const auto& child : change.record->children()) child->updateEngineNodeLayout();
}

/// Degrees count counter-clockwise from the x axis.
Vec2 directionAt(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

/// The angle between two vectors has no sign.
float degreesFromXAxis(Vec2 direction) { return glm::degrees(std::atan2(std::abs(direction.y), direction.x)); }

}  // namespace

// Scale, position and the 3D rotation are set as three-part vectors, so a value must carry its z
// part too. A scale with z of 0 would flatten a 3D child.
void applyNode(Node& node, const AttributeChange& change) {
    const JXAValue& value = change.value;
    switch (change.id) {
    case Attr::ContentSize: resize(node, change); break;
    case Attr::Visible: node.setVisible(value.boolValue()); break;
    case Attr::ZOrder: node.setLocalZOrder(value.intValue()); break;
    case Attr::Scale: node.setScale3D(value.vec3Value()); break;
    case Attr::Position: node.setPosition3D(value.vec3Value()); break;
    case Attr::SkewX: node.setSkewX(value.floatValue()); break;
    case Attr::SkewY: node.setSkewY(value.floatValue()); break;
    case Attr::AnchorPoint: node.setAnchorPoint(value.vec2Value()); break;
    case Attr::Rotation: node.setRotation(value.floatValue()); break;
    case Attr::Rotation3D: node.setRotation3D(value.vec3Value()); break;
    case Attr::IgnoreAnchor: node.setIgnoreAnchorPointForPosition(value.boolValue()); break;
    case Attr::Tag: node.setTag(value.intValue()); break;
    // The cast keeps the low 16 bits, so a mask has to fit into them: 65537 would arrive as 1.
    case Attr::CameraMask: node.setCameraMask(static_cast<std::uint16_t>(value.intValue())); break;
    // The cast keeps the low 8 bits, so the opacity has to lie within 0 to 255: 300 would arrive
    // as 44, and -1 as 255.
    case Attr::Opacity: node.setOpacity(static_cast<std::uint8_t>(value.intValue())); break;
    case Attr::CascadeOpacity: node.setCascadeOpacityEnabled(value.boolValue()); break;
    case Attr::CascadeColor: node.setCascadeColorEnabled(value.boolValue()); break;
    case Attr::Color: node.setColor(value.color3BValue()); break;
    default: break;
    }
}

// The value types must agree with those applyNode reads, so that a value read here can be applied
// again: the opacity and the camera mask, for instance, are widened to an integer.
void readNode(const Node& node, Attr id, JXAValue& value) {
    switch (id) {
    case Attr::ContentSize: store<JXASize>(value, node.getContentSize()); break;
    case Attr::Visible: store<JXABool>(value, node.isVisible()); break;
    case Attr::ZOrder: store<JXAInt>(value, node.getLocalZOrder()); break;
    case Attr::Scale: store<JXAVec3>(value, node.getScale3D()); break;
    case Attr::Position: store<JXAVec3>(value, node.getPosition3D()); break;
    case Attr::SkewX: store<JXAFloat>(value, node.getSkewX()); break;
    case Attr::SkewY: store<JXAFloat>(value, node.getSkewY()); break;
    case Attr::AnchorPoint: store<JXAVec2>(value, node.getAnchorPoint()); break;
    case Attr::Rotation: store<JXAFloat>(value, node.getRotation()); break;
    case Attr::Rotation3D: store<JXAVec3>(value, node.getRotation3D()); break;
    case Attr::IgnoreAnchor: store<JXABool>(value, node.isIgnoreAnchorPointForPosition()); break;
    case Attr::Tag: store<JXAInt>(value, node.getTag()); break;
    case Attr::CameraMask: store<JXAInt>(value, node.getCameraMask()); break;
    case Attr::Opacity: store<JXAInt>(value, node.getOpacity()); break;
    case Attr::CascadeOpacity: store<JXABool>(value, node.isCascadeOpacityEnabled()); break;
    case Attr::CascadeColor: store<JXABool>(value, node.isCascadeColorEnabled()); break;
    // Both ids read the node's one colour, while applyNode has a case for Color alone.
    case Attr::LegacyColor:
    case Attr::Color: store<JXAColor3B>(value, node.getColor()); break;
    default: break;
    }
}

void applyLayer(Layer& layer, const AttributeChange& change) {
    switch (change.id) {
    case Attr::LayerTouchEnabled: layer.setTouchEnabled(change.value.boolValue()); break;
    case Attr::LayerSwallow: layer.setSwallowsTouches(change.value.boolValue()); break;
    default: break;
    }
}

void readLayer(const Layer& layer, Attr id, JXAValue& value) {
    switch (id) {
    case Attr::LayerTouchEnabled: store<JXABool>(value, layer.isTouchEnabled()); break;
    case Attr::LayerSwallow: store<JXABool>(value, layer.isSwallowsTouches()); break;
    default: break;
    }
}

void applyGradient(GradientLayer& layer, const AttributeChange& change) {
    switch (change.id) {
    // Either half of the pair leads here, and blendPair is given both ids, because the layer takes
    // source and destination together. When it yields no pair, the present blend stays.
    case Attr::GradientBlendSrc:
    case Attr::GradientBlendDst:
        if (const auto blend = change.blendPair(Attr::GradientBlendSrc, Attr::GradientBlendDst)) layer.setBlend(*blend);
        break;
    case Attr::GradientStart: layer.setStartColor(change.value.color4BValue()); break;
    case Attr::GradientEnd: layer.setEndColor(change.value.color4BValue()); break;
    // The layer keeps a direction and not an angle: 0 degrees becomes (1, 0) and 90 degrees
    // becomes about (0, 1).
    case Attr::GradientAngle: layer.setDirection(directionAt(change.value.floatValue())); break;
    default: break;
    }
}

void readGradient(const GradientLayer& layer, Attr id, JXAValue& value) {
    switch (id) {
    case Attr::GradientBlendSrc: store<JXAInt>(value, layer.getBlend().source); break;
    case Attr::GradientBlendDst: store<JXAInt>(value, layer.getBlend().destination); break;
    case Attr::GradientStart: store<JXAColor4B>(value, layer.getStartColor()); break;
    case Attr::GradientEnd: store<JXAColor4B>(value, layer.getEndColor()); break;
    // The angle is worked out from the stored direction and lies between 0 and 180. An angle set
    // as 60 reads back as about 60, but one set as 300 gives a direction of about (0.5, -0.87),
    // loses the sign of y and also reads as 60.
    case Attr::GradientAngle: store<JXAFloat>(value, degreesFromXAxis(layer.getDirection())); break;
    default: break;
    }
}

}  // namespace quorrix::JXANIM
