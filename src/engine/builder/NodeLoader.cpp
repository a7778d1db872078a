/*
 * Sets the properties that plain nodes have and is where other loaders send names that they do not
 * know. Each handler compares the name with those of its own type, calls the setter on a match and
 * otherwise refuses the file. Type and name must therefore both fit: "Float rotation" is applied,
 * while "Integer rotation" is refused.
 */
#include "engine/builder/NodeLoader.h"

#include "engine/base/Text.h"
#include "engine/builder/BuilderReader.h"
#include "engine/display/VisualNode.h"
#include "engine/nodes/Node.h"

namespace quorrix {
namespace {

// Only records the error: the walk returns to the reader, which gives a null tree in the end.
void refuse(const NodeLoader::Property& property) {
    property.reader.refuse(concat("a node has no property '", property.name, "' of that type"));
}

}  // namespace

// The node is returned unattached; the reader adds it to its parent once it has been read.
Ptr<Node> NodeLoader::createNode(Node*, BuilderReader&) { return make<Node>(); }

void NodeLoader::onHandlePropTypePoint(const Property& property, Vec2 point) {
    if (property.name == "position") return property.node.setPosition(point);
    if (property.name == "anchorPoint") return property.node.setAnchorPoint(point);
    // Scale is a pair with one factor per axis: [2, 0.5] doubles the width and halves the height.
    if (property.name == "scale") return property.node.setScale(point.x, point.y);
    refuse(property);
}

void NodeLoader::onHandlePropTypeSize(const Property& property, Size size) {
    if (property.name == "contentSize") return property.node.setContentSize(size);
    refuse(property);
}

void NodeLoader::onHandlePropTypeFloat(const Property& property, float number) {
    if (property.name == "rotation") return property.node.setRotation(number);
    refuse(property);
}

void NodeLoader::onHandlePropTypeInteger(const Property& property, int number) {
    if (property.name == "tag") return property.node.setTag(number);
    refuse(property);
}

void NodeLoader::onHandlePropTypeCheck(const Property& property, bool on) {
    if (property.name == "visible") return property.node.setVisible(on);
    refuse(property);
}

// The reader has already clamped the number to 0 to 255.
void NodeLoader::onHandlePropTypeByte(const Property& property, std::uint8_t value) {
    if (property.name == "opacity") return property.node.setOpacity(value);
    refuse(property);
}

void NodeLoader::onHandlePropTypeColor3(const Property& property, Color3B color) {
    if (property.name == "color") return property.node.setColor(color);
    refuse(property);
}

void NodeLoader::onHandlePropTypeBlendFunc(const Property& property, Blend blend) {
    // Blending belongs to `VisualNode`, not to `Node`, so on a node of another kind the cast gives
    // null and even the right name is refused.
    auto* visual = dynamic_cast<VisualNode*>(&property.node);
    if (visual && property.name == "blendFunc") return visual->setBlend(blend);
    refuse(property);
}

// No name is known here for this type or the three below, so a loader must override the handler to
// accept any.
void NodeLoader::onHandlePropTypeText(const Property& property, const std::string&) { refuse(property); }
void NodeLoader::onHandlePropTypeFntFile(const Property& property, const std::string&) { refuse(property); }
void NodeLoader::onHandlePropTypeSpriteFrame(const Property& property, const std::string&) { refuse(property); }
void NodeLoader::onHandlePropTypeSelector(const Property& property, const std::string&) { refuse(property); }

}  // namespace quorrix
