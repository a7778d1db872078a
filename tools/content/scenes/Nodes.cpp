/*
 * Builds the node tree of a scene from its source. A key decides the kind of each node; its
 * members are then stored as values, its children are read by recursion, and a function of the
 * kind fills in what the source left out. Pins, sizes and stretches are merely recorded here and
 * become positions in a later step. When the whole tree stands, names, joints and cameras are
 * checked across it, and camera masks are handed down. The order within a node matters, because
 * later members and completions rely on values stored earlier.
 */
#include "content/scenes/Nodes.h"

#include <algorithm>

#include "content/scenes/Attributes.h"
#include "content/scenes/Bodies.h"
#include "content/scenes/Shaders.h"
#include "engine/base/Text.h"

namespace quorrix::content {
namespace {

constexpr int kUsualFontSize = 18;
constexpr float kUsualLineHeight = 1.25f;
constexpr int kCentered = 1;
constexpr int kTrueTypeFont = 1;
constexpr int kOutlineEffect = 1;
const std::string kFontFile = "fonts/Quicksand-Bold.ttf";

// What each kind of node gets without its source saying so.

void completeSprite(SceneNode& node, const SceneLibrary& library) {
    // The reader of `sprite` stored the picture's own name, under which it is found again here.
    const Picture& picture = library.project().pictures.at(node.get<std::string>(Attr::SpriteImage));
    node.values[Attr::SpriteSheet] = picture.sheet;
    node.values[Attr::ContentSize] = picture.size;
}

std::vector<float> insetOf(const SceneNode& node, const Picture& picture) {
    const Source* inset = node.source.find("inset");
    // A written inset must have as many numbers as the picture's own.
    return inset ? inset->numbers(picture.inset.size()) : picture.inset;
}

void completePanel(SceneNode& node, const SceneLibrary& library) {
    const Picture& picture = library.project().pictures.at(node.get<std::string>(Attr::SliceImage));
    node.values[Attr::SliceSheet] = picture.sheet;
    node.values[Attr::ContentSize] = picture.size;
    int side = 0;
    // The sides have consecutive ids from the left one on, so the order of the numbers must match
    // that of the ids.
    for (const float inset : insetOf(node, picture)) node.values[Attr::SliceInsetLeft + side++] = inset;
}

void completeLabel(SceneNode& node, const SceneLibrary&) {
    Values& values = node.values;
    // Here and below, try_emplace leaves a value from the source as it is, while plain assignment
    // overrides it.
    values.try_emplace(Attr::SystemFontSize, kUsualFontSize);
    values.try_emplace(Attr::LabelHAlign, kCentered);
    values.try_emplace(Attr::LabelVAlign, kCentered);
    if (node.get<int>(Attr::LabelHAlign) != kCentered) {
        // The anchor follows the alignment, so that the text starts or ends at the node's
        // position: left is 0 and gives 0, right is 2 and gives 1.
        values.try_emplace(Attr::AnchorPoint, Vec2(float(node.get<int>(Attr::LabelHAlign)) / 2, 0.5f));
    }
    // A `text` holds a key and needs the file to look it up in, whereas a `label` holds the words
    // themselves.
    if (node.source.find("text")) values[Attr::LabelTextFile] = "localized.txt";
    if (values.contains(Attr::OutlineWidth)) values[Attr::LabelEffect] = kOutlineEffect;

    // Only a font given by its file takes a line height and a spacing.
    if (!values.contains(Attr::TtfLineHeight) && !values.contains(Attr::TtfKerning)) return;
    // Asking for either of the two switches the label to the font file. With the usual size of 18
    // and no line height given, it becomes 18 * 1.25 = 22.5.
    const int size = node.get<int>(Attr::SystemFontSize);
    values.try_emplace(Attr::FontType, kTrueTypeFont);
    values.try_emplace(Attr::TtfFile, kFontFile);
    values.try_emplace(Attr::TtfSize, size);
    values.try_emplace(Attr::TtfLineHeight, float(size) * kUsualLineHeight);
}

void completeFill(SceneNode& node, const SceneLibrary&) {
    // Without an end colour both ends are equal, which gives a plain fill.
    node.values.try_emplace(Attr::GradientEnd, node.get<Color4B>(Attr::GradientStart));
}

void completeNestedScene(SceneNode& node, const SceneLibrary& library) {
    const Scene& nested = library.scene(node.get<std::string>(Attr::SceneFile));
    // Children placed beside the nested scene are pinned within its size, so this node takes it
    // over.
    node.values[Attr::ContentSize] = nested.root.get<Size>(Attr::ContentSize);
    node.values.try_emplace(Attr::SceneAnimation, kDefault);
    node.values.try_emplace(Attr::SceneSkin, kDefault);
    // The nested scene is added after them at z 0, and would cover them.
    for (SceneNode& child : node.children) child.values.try_emplace(Attr::ZOrder, 1);
}

void completeClip(SceneNode& node, const SceneLibrary&) {
    const auto stencil = node.get<std::string>(Attr::StencilName);
    // This needs the children, which are read before a kind's completion runs.
    if (std::ranges::count(node.children, stencil, &SceneNode::name) == 0) {
        node.source.fail(concat("the stencil '", stencil, "' is not a child of this node"));
    }
}

void completeEditBox(SceneNode& node, const SceneLibrary& library) {
    const auto inset = insetOf(node, library.project().pictures.at(node.get<std::string>(Attr::EditBackground)));
    node.values[Attr::EditInsets] = Rect(inset[0], inset[1], inset[2], inset[3]);
    node.values.try_emplace(Attr::EditFontSize, kUsualFontSize);
}

void completeRichText(SceneNode& node, const SceneLibrary&) {
    node.values.try_emplace(Attr::RichFontSize, float(kUsualFontSize));
    // The font size must be settled first, as the line height is derived from it: 18 gives 22.5.
    node.values.try_emplace(Attr::RichLineHeight, node.get<float>(Attr::RichFontSize) * kUsualLineHeight);
}

void completeSkeleton(SceneNode& node, const SceneLibrary& library) {
    const Source& file = node.source.require("skeleton");
    if (!file.text().ends_with(".json")) file.fail("the name of a skeleton file ends in .json");
    if (!node.values.contains(Attr::SkeletonAtlas)) {
        // Without an atlas of its own, "hero.json" calls for "hero.atlas" beside it, and the
        // project is asked for that file.
        library.project().file(file.withText(std::filesystem::path(file.text()).replace_extension(".atlas")));
    }
    // Naming animations is enough to make them play, unless the source sets the switch itself.
    if (node.values.contains(Attr::SkeletonAnimations)) node.values.try_emplace(Attr::SkeletonPlay, true);
}

struct Kind {
    std::string_view key;  ///< The attribute whose presence makes a node this kind.
    enNodeType type;
    enComponentType component;
    void (*complete)(SceneNode&, const SceneLibrary&) = nullptr;
};

// `label` and `text` make the same kind, but a node with both fails like any other with two kinds.
constexpr Kind kKinds[] = {
    {"sprite", enNodeType::Sprite, enComponentType::Sprite, completeSprite},
    {"panel", enNodeType::Scale9Sprite, enComponentType::Scale9Sprite, completePanel},
    {"label", enNodeType::Label, enComponentType::Label, completeLabel},
    {"text", enNodeType::Label, enComponentType::Label, completeLabel},
    {"fill", enNodeType::ColorLayer, enComponentType::ColorLayer, completeFill},
    {"scene", enNodeType::AnimNode, enComponentType::AnimNode, completeNestedScene},
    {"clip", enNodeType::ClippingNode, enComponentType::ClippingNode, completeClip},
    {"scroll", enNodeType::ScrollView, enComponentType::ScrollView},
    {"particles", enNodeType::Particle, enComponentType::ParticleSystem},
    {"edit", enNodeType::EditBox, enComponentType::EditBox, completeEditBox},
    {"rich", enNodeType::RichText, enComponentType::RichText, completeRichText},
    {"layer", enNodeType::Layer, enComponentType::Layer},
    {"camera", enNodeType::Camera, enComponentType::Camera},
    {"model", enNodeType::Sprite3D, enComponentType::Sprite3D},
    {"skeleton", enNodeType::Spine, enComponentType::Spine, completeSkeleton},
    {"map", enNodeType::TileMap, enComponentType::TileMap},
};
constexpr Kind kGroup{"", enNodeType::Node, enComponentType::Node};

/// Keys that are read by name rather than as attributes.
constexpr std::string_view kStructure[] = {"name", "children", "animations", "skins", "screen",
                                           "pin",  "stretch",  "size",       "inset", "layer"};

struct Place {
    std::string_view name;
    Vec2 share;
};

constexpr Place kPins[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};
constexpr Place kStretches[] = {{"none", {0, 0}}, {"x", {1, 0}}, {"y", {0, 1}}, {"both", {1, 1}}};

// All kinds are tried, not just up to the first match, so that a node with both `sprite` and
// `panel` is refused instead of silently losing one. A node with none of the keys is a group.
const Kind& kindOf(const Source& source) {
    const Kind* found = &kGroup;
    for (const Kind& kind : kKinds) {
        if (!source.find(kind.key)) continue;
        if (found != &kGroup) source.fail(concat("a node cannot be both '", found->key, "' and '", kind.key, "'"));
        found = &kind;
    }
    return *found;
}

void readPlacement(SceneNode& node) {
    if (const Source* pin = node.source.find("pin")) node.pin = rowNamed(kPins, pin->text(), *pin).share;
    if (const Source* size = node.source.find("size")) node.size = Size{size->pair().x, size->pair().y};
    if (const Source* stretch = node.source.find("stretch")) {
        node.stretches = glm::bvec2(rowNamed(kStretches, stretch->text(), *stretch).share);
    }
}

void readComponent(Values& values, enComponentType component, const Reading& in) {
    for (const Source& member : in.value.members()) {
        // The points of a polygon or chain spread over many attributes, so they cannot go through
        // the lookup of a single one.
        if (component == enComponentType::Body && readOutline(values, member)) continue;
        const Attribute attribute = attributeOfComponent(component, member);
        values[attribute.id] = attribute.read({member, in.node, in.library});
    }
}

void readMember(SceneNode& node, const Source& member, SceneLibrary& library) {
    // On a camera, `screen` names a node and is an attribute; on a scene's top it is a switch that
    // readNodes handles.
    const bool isCameraScreen = node.type == enNodeType::Camera && member.key == "screen";
    if (member.isNull() || (std::ranges::count(kStructure, member.key) > 0 && !isCameraScreen)) return;
    // Without this, the text "false" would become the touch tag.
    if (member.key == "touch" && member.scalar == "false") return;
    const enComponentType added = addedComponentNamed(member.key);
    if (JXANIM::isJoint(added)) {
        // Each joint gets values of its own, because two joints of one type use the same ids and
        // would overwrite each other in the node's values.
        for (const Source& joint : member.list()) {
            readComponent(node.joints[added].emplace_back(), added, {joint, node, library});
        }
    } else if (added == enComponentType::Shader) {
        readShader(node, member, library);
    } else if (added != enComponentType::None) {
        readComponent(node.values, added, {member, node, library});
        // A component is written only where it has a value, and `body: {}` is a body too.
        if (added == enComponentType::Body) node.values.try_emplace(Attr::BodyType, defaultOf(Attr::BodyType));
    } else {
        const Attribute attribute = attributeNamed(member.key, node, member);
        node.values[attribute.id] = attribute.read({member, node, library});
    }
}

bool onlyHoldsOthers(const SceneNode& node) {
    constexpr enNodeType kHolders[] = {enNodeType::Node, enNodeType::AnimNode, enNodeType::Spine, enNodeType::TileMap};
    return std::ranges::count(kHolders, node.type) > 0;
}

/// Opacity reaches all children; colour only those of a node that draws nothing itself, which a panel's must not.
void cascade(SceneNode& node) {
    node.values.try_emplace(Attr::CascadeOpacity, true);
    // A written value stays, so a source can turn either cascade on or off itself.
    if (onlyHoldsOthers(node)) node.values.try_emplace(Attr::CascadeColor, true);
}

void readNode(SceneNode& node, const Source& source, SceneLibrary& library);

/// A list inside the list, as an include's parameter gives one, is spliced in.
void readChildren(SceneNode& parent, const Source& list, SceneLibrary& library) {
    // For `[a, [b, c]]` the parent gets a, b and c as direct children, in that order.
    for (const Source& item : list.list()) {
        if (item.isMap()) {
            readNode(parent.children.emplace_back(), item, library);
        } else {
            readChildren(parent, item, library);
        }
    }
}

// Name and kind come before the members, because `touch: true` reads the name and the attribute
// lookup depends on the kind. Children follow the members, and the completion comes last, since it
// may check the children or derive values from those already stored.
void readNode(SceneNode& node, const Source& source, SceneLibrary& library) {
    const Kind& kind = kindOf(source);
    node.source = source;
    node.type = kind.type;
    node.component = kind.component;
    if (const Source* name = source.find("name")) node.name = name->text();
    readPlacement(node);

    // The kind's own key goes first: the animations and skins named beside a nested scene are checked against it.
    if (const Source* main = source.find(kind.key)) readMember(node, *main, library);
    for (const Source& member : source.members()) {
        if (member.key != kind.key) readMember(node, member, library);
    }
    if (const Source* children = source.find("children")) readChildren(node, *children, library);

    // A node that draws something and has no children gets no cascade values, as there is nothing
    // to pass on to.
    if (onlyHoldsOthers(node) || !node.children.empty()) cascade(node);
    if (kind.complete) kind.complete(node, library);
}

/// Every node applies a mask of its own, which would undo the one that it got from its parent.
void passOnCameraMask(SceneNode& parent) {
    const auto mask = parent.values.find(Attr::CameraMask);
    if (mask == parent.values.end()) return;
    // insert leaves a child that has a mask of its own as it is. For a mask to reach
    // grandchildren, a parent must be visited before its children.
    for (SceneNode& child : parent.children) child.values.insert(*mask);
}

void checkNames(const Scene& scene) {
    std::map<std::string, const SceneNode*> named;
    forEachNode(scene.root, [&](const SceneNode& node) {
        // Unnamed nodes share one entry, so they are let through below instead of being reported
        // as duplicates.
        const auto [first, isNew] = named.emplace(node.name, &node);
        if (isNew || node.name.empty()) return;
        node.source.fail(concat("the name '", node.name, "' is also at ", first->second->source.place()));
    });
    // This is a second pass because a joint or a camera may name a node that comes later in the
    // tree.
    forEachNode(scene.root, [&](const SceneNode& node) {
        checkJoints(node, named);
        if (node.type != enNodeType::Camera) return;
        const Source& screen = node.source.require("screen");
        if (!named.contains(screen.text())) screen.fail(concat("unknown node '", screen.scalar, "'"));
    });
}

}  // namespace

void readNodes(Scene& scene, const Source& source, SceneLibrary& library) {
    // Checked before reading, so that a wrong top is reported ahead of errors inside it.
    if (kindOf(source).type != enNodeType::Node) source.fail("a scene's top is a group: put this into its children");
    readNode(scene.root, source, library);
    const Source* screen = source.find("screen");
    scene.isScreen = screen && screen->boolean();
    // The names are collected from the finished tree, as the checks keep pointers to its nodes.
    checkNames(scene);
    forEachNode(scene.root, passOnCameraMask);
}

}  // namespace quorrix::content
