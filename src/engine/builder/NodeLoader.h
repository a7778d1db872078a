#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/draw/Blend.h"

namespace quorrix {

class BuilderReader;
class Node;

/// Builds one class of node for a `BuilderReader`, with one handler per type of property. This one builds plain nodes
/// and knows the properties that all nodes have; it refuses the file for any other.
class NodeLoader : public Ref {
public:
    /// The property that a value is for. `node` is one that this loader has made.
    struct Property {
        Node& node;
        Node* parent;
        std::string_view name;
        BuilderReader& reader;
    };

    virtual Ptr<Node> createNode(Node* parent, BuilderReader& reader);

    virtual void onHandlePropTypePoint(const Property& property, Vec2 point);
    virtual void onHandlePropTypeSize(const Property& property, Size size);
    virtual void onHandlePropTypeFloat(const Property& property, float number);
    virtual void onHandlePropTypeInteger(const Property& property, int number);
    virtual void onHandlePropTypeCheck(const Property& property, bool on);
    virtual void onHandlePropTypeByte(const Property& property, std::uint8_t value);
    virtual void onHandlePropTypeColor3(const Property& property, Color3B color);
    virtual void onHandlePropTypeBlendFunc(const Property& property, Blend blend);
    virtual void onHandlePropTypeText(const Property& property, const std::string& text);
    virtual void onHandlePropTypeFntFile(const Property& property, const std::string& file);
    virtual void onHandlePropTypeSpriteFrame(const Property& property, const std::string& frame);
    /// `selector` is what the owner knows a handler by.
    virtual void onHandlePropTypeSelector(const Property& property, const std::string& selector);
};

}  // namespace quorrix
