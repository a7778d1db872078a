/*
 * Finds out what a name in a scene source sets and turns the value written there into a typed
 * payload. A name is looked up first among the short names of the node's kind, then among those
 * for any kind, then as a component name with a dot, and last in the scene library's tables. The
 * attribute found either has a reader of its own or is read by the type of its default. Some
 * readers look at values already stored in the node or at files and actions already built, so the
 * order in which members are read and outputs are made matters.
 */
#include "content/scenes/Attributes.h"

#include <algorithm>
#include <cmath>

#include "content/scenes/Shaders.h"
#include "engine/base/Text.h"
#include "engine/draw/Blend.h"
#include "scene/components/AttributeTable.h"

namespace quorrix::content {
namespace {

// How each type is usually written.

Size sizeOf(const Source& value) { return {value.pair().x, value.pair().y}; }
Color4B colorOf(const Reading& in) { return in.library.project().sources.palette().read(in.value); }

// The first argument of the readLike overloads is a sample whose type picks the overload; its
// value is not used. A new payload type needs an overload here.
Payload readLike(float, const Reading& in) { return in.value.number(); }
Payload readLike(bool, const Reading& in) { return in.value.boolean(); }
Payload readLike(const std::string&, const Reading& in) { return in.value.text(); }
Payload readLike(Size, const Reading& in) { return sizeOf(in.value); }
Payload readLike(Vec2, const Reading& in) { return in.value.pair(); }
Payload readLike(Color4B, const Reading& in) { return colorOf(in); }

// Attributes stored as whole numbers also serve as switches, so true is stored as 1 and false as
// 0.
Payload readLike(int, const Reading& in) {
    const bool isSwitch = in.value.text() == "true" || in.value.text() == "false";
    return isSwitch ? int(in.value.boolean()) : in.value.integer();
}

Payload readLike(Rect, const Reading& in) {
    const auto numbers = in.value.numbers(4);
    return Rect(numbers[0], numbers[1], numbers[2], numbers[3]);
}

Payload readLike(Vec3, const Reading& in) {
    const auto numbers = in.value.numbers(3);
    return Vec3(numbers[0], numbers[1], numbers[2]);
}

Payload readLike(Vec4, const Reading& in) {
    const auto numbers = in.value.numbers(4);
    return Vec4(numbers[0], numbers[1], numbers[2], numbers[3]);
}

Payload readLike(Color3B, const Reading& in) {
    // The colour must be equal to itself with the alpha dropped and the usual one put back.
    // Otherwise its alpha would be lost without notice, as the payload has no place for it.
    if (colorOf(in) != withAlpha(colorOf(in).rgb())) in.value.fail("this colour has no alpha: use opacity");
    return colorOf(in).rgb();
}

// Values that the sources write in a way of their own.

Payload position(const Reading& in) { return Vec3(in.value.pair(), 0); }
// x and y are separate keys for one attribute, so each keeps the other's part as the node has it:
// with y at 5, `x: 10` gives (10, 5, 0). An `at` read later replaces both.
Payload positionX(const Reading& in) { return Vec3(in.value.number(), in.node.get<Vec3>(Attr::Position).y, 0); }
Payload positionY(const Reading& in) { return Vec3(in.node.get<Vec3>(Attr::Position).x, in.value.number(), 0); }
Payload scale(const Reading& in) { return Vec3(in.value.pair(), 1); }
/// The 3D rotation is applied after the plain one and replaces it, so it is the one to set.
Payload rotation(const Reading& in) { return Vec3(0, 0, in.value.number()); }
Payload width(const Reading& in) { return Size{in.value.number(), 0}; }

Payload opacity(const Reading& in) {
    if (in.value.number() < 0 || in.value.number() > 1) in.value.fail("opacity runs from 0 to 1");
    // The value is rounded, not cut: 0.5 gives 127.5 and is stored as 128.
    return int(std::lround(in.value.number() * 255));
}

struct Choice {
    std::string_view name;
    int number;
};

constexpr Choice kAlignments[] = {{"left", 0}, {"center", 1}, {"right", 2}};
constexpr Choice kDirections[] = {{"both", 0}, {"horizontal", 1}, {"vertical", 2}};
constexpr Choice kCameras[] = {{"perspective", 1}, {"orthographic", 2}};
constexpr Choice kBodyTypes[] = {{"static", 0}, {"kinematic", 1}, {"dynamic", 2}};
constexpr Choice kShapes[] = {{"box", 0}, {"circle", 1}, {"polygon", 2}, {"chain", 3}};
// A blend name chooses the destination factor alone, which is what the BlendDst attributes hold.
constexpr Choice kBlends[] = {{"normal", Blend::kOneMinusSourceAlpha}, {"add", Blend::kOne}};

// The table is a template argument so that each use is a plain function without state, which fits
// the reader pointer of an attribute.
template <const auto& kChoices>
Payload choice(const Reading& in) {
    return rowNamed(kChoices, in.value.text(), in.value).number;
}

// Values that name something, which must exist.

Payload picture(const Reading& in) { return in.library.project().picture(in.value).name; }
Payload scene(const Reading& in) { return in.library.entryOf(in.value); }

// Gives the name to store, which may have an extension added, while the message shows the value as
// it was written. The caller has already found out whether the name exists.
Payload checked(const Source& value, std::string_view kind, const std::string& name, bool exists) {
    if (!exists) value.fail(concat("unknown ", kind, " '", value.scalar, "'"));
    return name;
}

Payload builtFile(const Reading& in, std::string_view kind, std::string_view extension) {
    // The file is looked for in the output, so sounds and particle systems have to be there before
    // the scenes that name them are read.
    const std::string name = withExtension(in.value.text(), extension);
    return checked(in.value, kind, name, in.library.project().output.hasFileNamed(name));
}

Payload sound(const Reading& in) { return builtFile(in, "sound", ".mp3"); }
Payload emitter(const Reading& in) { return builtFile(in, "particle system", ".plist"); }

Payload copiedFile(const Reading& in) {
    in.library.project().file(in.value);
    return in.value.text();
}

// A name among the project's sheets stands for the sheet's ".plist". Any other text is taken as
// the name of a file, extension included.
Payload atlas(const Reading& in) {
    const bool isSheet = std::ranges::count(kSheetNames, in.value.text()) > 0;
    return isSheet ? in.value.text() + ".plist" : copiedFile(in);
}

Payload action(const Reading& in) {
    const std::string name = withExtension(in.value.text(), ".act");
    // The bundle is filled by compileActions under the same ".act" names.
    return checked(in.value, "action", name, in.library.project().bundle.contains(name));
}

Payload textKey(const Reading& in) {
    return checked(in.value, "text key", in.value.text(), in.library.project().textKeys.contains(in.value.text()));
}

// The scene is taken from the node's stored value, not from the value being read, so the node's
// `scene` must have been read before its animation, skin, press or release.
const Scene& nestedScene(const Reading& in) { return in.library.scene(in.node.get<std::string>(Attr::SceneFile)); }

Payload nestedSkin(const Reading& in) {
    return checked(in.value, "skin", in.value.text(), nestedScene(in).skins.contains(in.value.text()));
}

Payload nestedAnimation(const Reading& in) {
    const std::string& name = in.value.text();
    return checked(in.value, "animation", name, nestedScene(in).animations.contains(name));
}

Payload touchTag(const Reading& in) {
    // With `touch: true` the node's own name becomes the tag, so the name must be set before this
    // is read. Any other text is the tag itself.
    const std::string tag = in.value.text() == "true" ? in.node.name : in.value.text();
    if (tag.empty()) in.value.fail("a touched node needs a name");
    return tag;
}

struct Row {
    enNodeType kind;
    Attribute attribute;
};

// This type is free to mean any kind, because no entry in the table of node kinds uses it.
constexpr enNodeType kAnyKind = enNodeType::Unknown;

/// The first row that fits counts, so a kind's own rows stand above the general ones.
constexpr Row kRows[] = {
    {enNodeType::Sprite, {"sprite", Attr::SpriteImage, picture}},
    {enNodeType::Sprite, {"flip_x", Attr::SpriteFlipX}},
    {enNodeType::Sprite, {"flip_y", Attr::SpriteFlipY}},
    {enNodeType::Sprite, {"blend", Attr::SpriteBlendDst, choice<kBlends>}},

    {enNodeType::Scale9Sprite, {"panel", Attr::SliceImage, picture}},
    {enNodeType::Scale9Sprite, {"size", Attr::SliceSize}},

    {enNodeType::Label, {"label", Attr::LabelText}},
    {enNodeType::Label, {"text", Attr::LabelText, textKey}},
    {enNodeType::Label, {"color", Attr::LabelColor}},
    {enNodeType::Label, {"font", Attr::SystemFontSize}},
    {enNodeType::Label, {"align", Attr::LabelHAlign, choice<kAlignments>}},
    {enNodeType::Label, {"width", Attr::LabelDimensions, width}},
    {enNodeType::Label, {"line_height", Attr::TtfLineHeight}},
    {enNodeType::Label, {"spacing", Attr::TtfKerning}},
    {enNodeType::Label, {"outline", Attr::OutlineWidth}},
    {enNodeType::Label, {"outline_color", Attr::OutlineColor}},
    {enNodeType::Label, {"shadow", Attr::ShadowOffset}},
    {enNodeType::Label, {"shadow_color", Attr::ShadowColor}},

    {enNodeType::ColorLayer, {"fill", Attr::GradientStart}},
    {enNodeType::ColorLayer, {"fill_end", Attr::GradientEnd}},
    {enNodeType::ColorLayer, {"angle", Attr::GradientAngle}},

    {enNodeType::AnimNode, {"scene", Attr::SceneFile, scene}},
    {enNodeType::AnimNode, {"animation", Attr::SceneAnimation, nestedAnimation}},
    {enNodeType::AnimNode, {"skin", Attr::SceneSkin, nestedSkin}},
    {enNodeType::AnimNode, {"press", Attr::TouchPressAnimation, nestedAnimation}},
    {enNodeType::AnimNode, {"release", Attr::TouchReleaseAnimation, nestedAnimation}},

    {enNodeType::ClippingNode, {"clip", Attr::StencilName}},
    {enNodeType::ClippingNode, {"threshold", Attr::ClipAlphaThreshold}},

    {enNodeType::ScrollView, {"scroll", Attr::ScrollDirection, choice<kDirections>}},
    {enNodeType::ScrollView, {"content", Attr::ScrollScene, scene}},
    {enNodeType::ScrollView, {"pages_x", Attr::ScrollPageCountX}},
    {enNodeType::ScrollView, {"pages_y", Attr::ScrollPageCountY}},

    {enNodeType::Particle, {"particles", Attr::ParticleFile, emitter}},
    {enNodeType::Particle, {"emit", Attr::ParticlePlay}},
    {enNodeType::Particle, {"once", Attr::ParticlePlayOnce}},
    {enNodeType::Particle, {"blend", Attr::ParticleBlendDst, choice<kBlends>}},

    {enNodeType::EditBox, {"edit", Attr::EditBackground, picture}},
    {enNodeType::EditBox, {"value", Attr::EditText}},
    {enNodeType::EditBox, {"font", Attr::EditFontSize}},
    {enNodeType::EditBox, {"color", Attr::EditColor}},
    {enNodeType::EditBox, {"max_length", Attr::EditMaxLength}},
    {enNodeType::EditBox, {"input_mode", Attr::EditInputMode}},

    {enNodeType::RichText, {"rich", Attr::RichText}},
    {enNodeType::RichText, {"font", Attr::RichFontSize}},
    {enNodeType::RichText, {"color", Attr::RichColor}},
    {enNodeType::RichText, {"width", Attr::RichFixedWidth}},
    {enNodeType::RichText, {"height", Attr::RichFixedHeight}},
    {enNodeType::RichText, {"line_height", Attr::RichLineHeight}},
    {enNodeType::RichText, {"align", Attr::RichHAlign, choice<kAlignments>}},

    {enNodeType::Camera, {"camera", Attr::CameraType, choice<kCameras>}},

    {enNodeType::Sprite3D, {"model", Attr::ModelFile, copiedFile}},
    {enNodeType::Sprite3D, {"texture", Attr::ModelTexture, imageFile}},
    {enNodeType::Sprite3D, {"scale", Attr::Scale}},
    {enNodeType::Sprite3D, {"blend", Attr::ModelBlendDst, choice<kBlends>}},

    {enNodeType::Spine, {"skeleton", Attr::SkeletonFile, copiedFile}},
    {enNodeType::Spine, {"atlas", Attr::SkeletonAtlas, atlas}},
    {enNodeType::Spine, {"blend", Attr::SkeletonBlendDst, choice<kBlends>}},

    {enNodeType::TileMap, {"map", Attr::TileMapFile, copiedFile}},

    {kAnyKind, {"at", Attr::Position, position}},
    {kAnyKind, {"x", Attr::Position, positionX}},
    {kAnyKind, {"y", Attr::Position, positionY}},
    {kAnyKind, {"scale", Attr::Scale, scale}},
    {kAnyKind, {"scale3D", Attr::Scale}},
    {kAnyKind, {"rotation", Attr::Rotation3D, rotation}},
    {kAnyKind, {"opacity", Attr::Opacity, opacity}},
    {kAnyKind, {"touch", Attr::TouchTag, touchTag}},
    {kAnyKind, {"swallow", Attr::TouchSwallow}},
    {kAnyKind, {"action", Attr::Action, action}},
    {kAnyKind, {"callback", Attr::Callback}},
    {kAnyKind, {"sound", Attr::SoundFile, sound}},
    {kAnyKind, {"sound_play", Attr::SoundPlay}},
};

struct AddedComponent {
    std::string_view name;
    enComponentType type;
};

// Besides being keys of their own, these names are the part before the dot in names such as
// "motor_joint.otherBody".
constexpr AddedComponent kAddedComponents[] = {
    {"shader", enComponentType::Shader},
    {"body", enComponentType::Body},
    {"motor_joint", enComponentType::MotorJoint},
    {"distance_joint", enComponentType::DistanceJoint},
    {"revolute_joint", enComponentType::RevoluteJoint},
    {"friction_joint", enComponentType::FrictionJoint},
    {"prismatic_joint", enComponentType::PrismaticJoint},
};

// The result's name views the table's text instead of the argument, so it does not depend on the
// caller's string.
Attribute fromTable(enComponentType component, std::string_view name, const Source& where) {
    const JXANIM::AttributeInfo* info = JXANIM::findAttribute(component, name);
    if (!info) where.fail(concat("unknown attribute '", name, "' for this kind of node"));
    // The tables hold these two as numbers, but the sources write them as words, so they need a
    // reader.
    if (info->id == Attr::BodyType) return {info->name, info->id, choice<kBodyTypes>};
    if (info->id == Attr::BodyShape) return {info->name, info->id, choice<kShapes>};
    return {info->name, info->id};
}

}  // namespace

Payload Attribute::read(const Reading& reading) const {
    if (reader) return reader(reading);
    // The sample supplies the type to read. A uniform's type is that of the value the node already
    // holds, so the uniform must have been set there before it is read through here; other
    // attributes use their default.
    const Payload usual = uniformLocationOf(id) ? reading.node.values.at(id) : defaultOf(id);
    return std::visit([&](const auto& sample) { return readLike(sample, reading); }, usual);
}

Payload imageFile(const Reading& in) {
    const Project& project = in.library.project();
    // Copied files are asked first, as they are no pictures of the project and the lookup below is
    // for pictures.
    if (project.copiedFiles.contains(in.value.text())) return in.value.text();
    const Picture& image = project.picture(in.value);
    if (!image.sheet.empty()) in.value.fail("a texture is an image of its own, not a frame of a sheet");
    return image.name;
}

Attribute attributeNamed(std::string_view name, const SceneNode& node, const Source& where) {
    for (const Row& row : kRows) {
        // On a Sprite3D, "scale" meets its own row first and is read as three numbers, the type of
        // the default. On other kinds it reaches the general row, which reads a pair and sets z to
        // 1.
        if (row.attribute.name == name && (row.kind == node.type || row.kind == kAnyKind)) return row.attribute;
    }
    if (const size_t dot = name.find('.'); dot != std::string_view::npos) {
        // For "motor_joint.otherBody" the dot is at 11, so the component is "motor_joint" and the
        // attribute "otherBody". Uniforms take another way, because they belong to the node's
        // shader and not to a table.
        const enComponentType added = addedComponentNamed(name.substr(0, dot));
        if (added == enComponentType::Shader) return uniformNamed(name.substr(dot + 1), node, where);
        return fromTable(added, name.substr(dot + 1), where);
    }
    // The table of the node's own component goes before the one common to all nodes. If neither
    // has the name, the second lookup fails at the source.
    return fromTable(JXANIM::findAttribute(node.component, name) ? node.component : enComponentType::Node, name, where);
}

enComponentType addedComponentNamed(std::string_view name) {
    const auto* row = std::ranges::find(kAddedComponents, name, &AddedComponent::name);
    return row == std::end(kAddedComponents) ? enComponentType::None : row->type;
}

// Goes straight to the component's table, so the short names above do not count inside a
// component, and a "font" or "x" there is not taken for the node's.
Attribute attributeOfComponent(enComponentType component, const Source& member) {
    return fromTable(component, member.key, member);
}

}  // namespace quorrix::content
