/*
 * Makes the stock kinds of node and sets the properties that they add to those of a plain node.
 * Each handler takes the names it knows and passes the rest to `NodeLoader`, which refuses the
 * unknown ones. The static casts hold because a property's node comes from the same loader's
 * `createNode`; a subclass that overrides `createNode` must still return a node of that kind.
 */
#include "engine/builder/DefaultLoaders.h"

#include <utility>

#include "engine/builder/BuilderReader.h"
#include "engine/builder/Control.h"
#include "engine/display/ColorLayer.h"
#include "engine/display/Sprite.h"
#include "engine/text/Label.h"

namespace quorrix {
namespace {

// The property names that a button accepts for its selectors, matched exactly.
constexpr std::pair<std::string_view, ControlEvent> kControlEvents[] = {
    {"touchDown", ControlEvent::TouchDown},
    {"touchUpInside", ControlEvent::TouchUpInside},
    {"touchUpOutside", ControlEvent::TouchUpOutside},
};

}  // namespace

Ptr<Node> ColorLayerLoader::createNode(Node*, BuilderReader&) { return make<ColorLayer>(withAlpha(kBlack)); }

Ptr<Node> SpriteLoader::createNode(Node*, BuilderReader&) { return make<Sprite>(); }

void SpriteLoader::onHandlePropTypeSpriteFrame(const Property& property, const std::string& frame) {
    if (property.name != "displayFrame") return NodeLoader::onHandlePropTypeSpriteFrame(property, frame);
    static_cast<Sprite&>(property.node).setFrameNamed(frame);
}

Ptr<Node> BitmapLabelLoader::createNode(Node*, BuilderReader&) { return make<Label>(); }

void BitmapLabelLoader::onHandlePropTypeFntFile(const Property& property, const std::string& file) {
    if (property.name != "fntFile") return NodeLoader::onHandlePropTypeFntFile(property, file);
    static_cast<Label&>(property.node).setBitmapFont(file);
}

void BitmapLabelLoader::onHandlePropTypeText(const Property& property, const std::string& text) {
    if (property.name != "string") return NodeLoader::onHandlePropTypeText(property, text);
    static_cast<Label&>(property.node).setString(text);
}

Ptr<Node> ButtonLoader::createNode(Node*, BuilderReader&) { return make<Control>(); }

void ButtonLoader::onHandlePropTypeSelector(const Property& property, const std::string& selector) {
    for (const auto& [name, event] : kControlEvents) {
        if (name != property.name) continue;
        // For an unknown selector an empty handler is stored, which leaves the event unreported.
        return static_cast<Control&>(property.node).setHandler(event, property.reader.resolveControlSelector(selector));
    }
    NodeLoader::onHandlePropTypeSelector(property, selector);
}

// The node is a `Control` through the inherited `createNode`, but other names go straight to
// `NodeLoader`, past `ButtonLoader`. A menu item with "touchDown" therefore refuses the file.
void MenuItemLoader::onHandlePropTypeSelector(const Property& property, const std::string& selector) {
    if (property.name != "tap") return NodeLoader::onHandlePropTypeSelector(property, selector);
    // Tested before wrapping, since the lambda below is never empty: `Control` would call it on a
    // tap, and calling an empty handler inside it would throw.
    if (const auto handler = property.reader.resolveMenuItemSelector(selector)) {
        // The handler is captured by value because it has to outlast the reading of the file.
        const auto onTap = [handler](Node* sender, ControlEvent) { handler(sender); };
        static_cast<Control&>(property.node).setHandler(ControlEvent::TouchUpInside, onTap);
    }
}

}  // namespace quorrix
