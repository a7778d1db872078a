/*
 * Turns a scene file into a tree of nodes by recursion. The class of an entry picks a loader, the
 * loader makes the node, and each key of the form "Type name" is converted by its type and passed
 * to the loader's handler for that type. An error does not end the walk at once: it is recorded in
 * `file_`, which is asked before a node is made and again at the end. Nodes with a member name are
 * collected on the way and offered to the owner last.
 */
#include "engine/builder/BuilderReader.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/nodes/Node.h"

namespace quorrix {
namespace {

/// Trees are walked by recursion, so a file must not choose the depth of the stack.
constexpr int kMaxDepth = 64;

// Gives a full array even after refusing the file, so that callers need no error path: [7] read as
// a pair gives 7 and 0, and surplus numbers are dropped.
template <std::size_t kCount>
std::array<float, kCount> numbersOf(JsonFile& file, const JsonValue& value) {
    std::array<float, kCount> numbers{};
    const auto list = file.list(value);
    if (list.size() != kCount) file.refuse(concat("a list of ", kCount, " numbers is expected"));
    for (std::size_t i = 0; i < kCount && i < list.size(); ++i) numbers[i] = file.number(list[i]);
    return numbers;
}

Vec2 pairOf(JsonFile& file, const JsonValue& value) {
    const auto [x, y] = numbersOf<2>(file, value);
    return {x, y};
}

Size sizeOf(JsonFile& file, const JsonValue& value) {
    const auto [width, height] = numbersOf<2>(file, value);
    return {width, height};
}

Blend blendOf(JsonFile& file, const JsonValue& value) {
    const auto [source, destination] = numbersOf<2>(file, value);
    // The numbers pass through float, which holds every whole number exactly only up to 16777216.
    return {saturate<int>(source), saturate<int>(destination)};
}

Color3B colorOf(JsonFile& file, const JsonValue& value) {
    const auto [red, green, blue] = numbersOf<3>(file, value);
    // Out-of-range parts are clamped: 300 becomes 255 and -5 becomes 0.
    return {saturate<std::uint8_t>(red), saturate<std::uint8_t>(green), saturate<std::uint8_t>(blue)};
}

int integerOf(JsonFile& file, const JsonValue& value) {
    if (!value.IsInt()) file.refuse("a whole number is expected");
    return json::asInt(value).value_or(0);
}

bool switchOf(JsonFile& file, const JsonValue& value) {
    if (!value.IsBool()) file.refuse("true or false is expected");
    return value.IsTrue();
}

// An unknown selector is only logged; unlike an unknown key or type, it does not refuse the file.
template <typename Handler>
Handler reportedIfEmpty(Handler handler, std::string_view selector) {
    if (!handler) log::missing("selector", selector);
    return handler;
}

}  // namespace

// The reader lives only for this call, so a loader must not keep the reference to it that it is
// given.
Ptr<Node> BuilderReader::readNodeGraphFromFile(const NodeLoaderLibrary& loaders, std::string_view fileName,
                                               Ref* owner) {
    BuilderReader reader(loaders, fileName, owner);
    const Ptr<Node> root = reader.readNode(reader.file_.top(), nullptr, 0);
    // The root can exist although something below it was refused, so the state of the file
    // decides, not the pointer. Leaving here also keeps the owner from being offered nodes of a
    // refused tree.
    if (!reader.file_.isSound()) return nullptr;
    reader.assignMembers();
    return root;
}

// `hooks_` is null both for a null owner and for one that is no `BuilderOwner`; each use has to
// test it.
BuilderReader::BuilderReader(const NodeLoaderLibrary& loaders, std::string_view fileName, Ref* owner)
    : loaders_(loaders),
      file_("scene-builder file", fileName),
      owner_(owner),
      hooks_(dynamic_cast<BuilderOwner*>(owner)) {}

// The class is looked up ahead of the other keys, so it may stand anywhere in the entry.
Ptr<Node> BuilderReader::readNode(const JsonValue& entry, Node* parent, int depth) {
    const std::string className = file_.text(json::member(entry, "class"));
    NodeLoader* loader = loaders_.getNodeLoader(className);
    if (!loader) refuse(concat("unknown class '", className, "'"));
    // The root has depth 0, so depth 64 still passes and 65 is refused.
    if (depth > kMaxDepth) refuse("its nodes are nested too deeply");
    // This also covers errors from entries read earlier: once the file is refused, no more nodes
    // are made. It has to precede the use of `loader`, which is null for an unknown class.
    if (!file_.isSound()) return nullptr;

    const Ptr<Node> node = loader->createNode(parent, *this);
    for (const auto& member : file_.members(entry)) {
        const std::string_view key = json::nameOf(member);
        // "Point position" splits into the type "Point" and the name "position". Only the first
        // space separates, so any later one belongs to the name.
        if (const std::size_t space = key.find(' '); space != std::string_view::npos) {
            readProperty(*loader, key.substr(0, space), {*node, parent, key.substr(space + 1), *this}, member.value);
        } else if (key == "member") {
            // The list holds a counted reference to the node until the members are assigned.
            members_.emplace_back(file_.text(member.value), node);
        } else if (key == "children") {
            // A child is read with its whole subtree before it is added. Properties that come
            // after "children" in the walk are set on a node that already has its children.
            for (const JsonValue& child : file_.list(member.value)) node->addChild(readNode(child, node, depth + 1));
        } else if (key != "class") {
            refuse(concat("unknown key '", key, "'"));
        }
    }
    return node;
}

// A list of the wrong length refuses the file, yet the handler is still called with the filled-up
// value, so handlers may see values that the file does not contain.
void BuilderReader::readProperty(NodeLoader& loader, std::string_view type, const NodeLoader::Property& property,
                                 const JsonValue& value) {
    if (type == "Point") return loader.onHandlePropTypePoint(property, pairOf(file_, value));
    if (type == "Size") return loader.onHandlePropTypeSize(property, sizeOf(file_, value));
    if (type == "Float") return loader.onHandlePropTypeFloat(property, file_.number(value));
    if (type == "Integer") return loader.onHandlePropTypeInteger(property, integerOf(file_, value));
    if (type == "Check") return loader.onHandlePropTypeCheck(property, switchOf(file_, value));
    if (type == "Byte") return loader.onHandlePropTypeByte(property, saturate<std::uint8_t>(file_.number(value)));
    if (type == "Color3") return loader.onHandlePropTypeColor3(property, colorOf(file_, value));
    if (type == "BlendFunc") return loader.onHandlePropTypeBlendFunc(property, blendOf(file_, value));
    if (type == "Text") return loader.onHandlePropTypeText(property, file_.text(value));
    if (type == "FntFile") return loader.onHandlePropTypeFntFile(property, file_.text(value));
    if (type == "SpriteFrame") return loader.onHandlePropTypeSpriteFrame(property, file_.text(value));
    if (type == "Selector") return loader.onHandlePropTypeSelector(property, file_.text(value));
    refuse(concat("unknown type '", type, "'"));
}

// An owner that turns a member down causes a log line only; the tree is still returned.
void BuilderReader::assignMembers() const {
    if (!hooks_) return;
    for (const auto& [name, node] : members_) {
        if (!hooks_->onAssignMemberVariable(owner_, name, node)) log::missing("member variable", name);
    }
}

// Without hooks the handler is empty, so the selector is logged just like one that the owner does
// not know.
BuilderOwner::ControlHandler BuilderReader::resolveControlSelector(std::string_view name) const {
    return reportedIfEmpty(hooks_ ? hooks_->onResolveControlSelector(owner_, name) : nullptr, name);
}

BuilderOwner::MenuItemHandler BuilderReader::resolveMenuItemSelector(std::string_view name) const {
    return reportedIfEmpty(hooks_ ? hooks_->onResolveMenuItemSelector(owner_, name) : nullptr, name);
}

}  // namespace quorrix
