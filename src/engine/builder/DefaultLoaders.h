#pragma once

#include <string>
#include <string_view>

#include "engine/builder/NodeLoader.h"

namespace quorrix {

/// Opaque black over the whole window, until its properties say otherwise.
class ColorLayerLoader : public NodeLoader {
public:
    Ptr<Node> createNode(Node* parent, BuilderReader& reader) override;
};

class SpriteLoader : public NodeLoader {
public:
    Ptr<Node> createNode(Node* parent, BuilderReader& reader) override;
    void onHandlePropTypeSpriteFrame(const Property& property, const std::string& frame) override;
};

class BitmapLabelLoader : public NodeLoader {
public:
    static constexpr std::string_view kClassName = "BitmapLabel";

    Ptr<Node> createNode(Node* parent, BuilderReader& reader) override;
    void onHandlePropTypeFntFile(const Property& property, const std::string& file) override;
    void onHandlePropTypeText(const Property& property, const std::string& text) override;
};

/// A `Control` with one of the owner's control handlers for each event that it reports.
class ButtonLoader : public NodeLoader {
public:
    Ptr<Node> createNode(Node* parent, BuilderReader& reader) override;
    void onHandlePropTypeSelector(const Property& property, const std::string& selector) override;
};

/// A `Control` that calls one of the owner's menu-item handlers when it is tapped.
class MenuItemLoader : public ButtonLoader {
public:
    void onHandlePropTypeSelector(const Property& property, const std::string& selector) override;
};

}  // namespace quorrix
