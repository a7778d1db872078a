/*
 * Holds the constant table of component attributes: for each kind, rows that pair an id with a
 * scene name and an initial value, plus the look-ups over them. A request by id goes through
 * kKindById to a kind, through attributesOf to that kind's rows, and through findRow to one row. A
 * request by name has to bring the kind along, since names repeat across kinds. A row does not
 * state its value type; that follows from the alternative its payload holds, which valueType and
 * makeValue read. The tables are compile-time constants, so the pointers and spans handed out stay
 * valid for the whole run.
 */
#include "scene/components/AttributeTable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

#include "engine/draw/Blend.h"

namespace quorrix::JXANIM {
namespace {

// Marks rows whose payload only fixes a type. The JXAComponent constructor and registerDefaults
// both skip such rows, so a new component has no entry for them and no default is registered from
// here.
constexpr auto kWhenStored = AttributeInfo::Presence::WhenStored;

constexpr Color4B kOpaqueWhite = withAlpha(kWhite);
constexpr Color4B kOpaqueBlack = withAlpha(kBlack);
constexpr Color4B kOpaqueGreen{0, 255, 0, 255};

// The type of the literal in a row decides the type of the attribute: 0 makes an Int, 0.0f a
// Float, false a Bool and a string literal a String. Changing 0 to 0.0f therefore changes what
// makeValue builds, not just how the number is written.
constexpr AttributeInfo kLayout[] = {
    {Attr::PinLeft, "pinLeft", 0},
    {Attr::PinTop, "pinTop", 0},
    {Attr::PinRight, "pinRight", 0},
    {Attr::PinBottom, "pinBottom", 0},
    {Attr::StretchX, "stretchX", 0},
    {Attr::StretchY, "stretchY", 0},
    {Attr::LayoutPosition, "layoutPosition", Vec2{0, 0}},
    {Attr::LayoutSize, "layoutSize", Size{0, 0}},
    {Attr::LayoutParentSize, "layoutParentSize", Size{0, 0}},
};

// Rows stand in ascending id, so a new attribute goes where its id belongs, not beside related
// ones. LegacyColor belongs to this kind too but has no row: componentTypeOf answers Node for it
// while findAttribute returns null.
constexpr AttributeInfo kNode[] = {
    {Attr::ContentSize, "size", Size{0, 0}},
    {Attr::Visible, "visible", true},
    {Attr::ZOrder, "z", 0},
    {Attr::Scale, "scale", Vec3{1, 1, 1}},
    {Attr::Position, "position", Vec3{0, 0, 0}},
    {Attr::SkewX, "skewX", 0.0f},
    {Attr::SkewY, "skewY", 0.0f},
    {Attr::AnchorPoint, "anchor", Vec2{0.5f, 0.5f}},
    {Attr::Rotation, "rotation", 0.0f},
    {Attr::Rotation3D, "rotation3D", Vec3{0, 0, 0}},
    {Attr::IgnoreAnchor, "ignoreAnchor", false},
    {Attr::Tag, "tag", 0},
    {Attr::CameraMask, "cameraMask", 1},
    {Attr::Opacity, "opacity", 255},
    {Attr::CascadeOpacity, "cascadeOpacity", false},
    {Attr::CascadeColor, "cascadeColor", false},
    {Attr::Color, "color", kWhite},
};

// The blend factors are WhenStored here, unlike those of sprites, whose rows carry real defaults.
// A new label has no blend entry, and the 0 in these two rows must not be read as a factor. Font
// sizes are Ints, while kerning and line heights are Floats.
constexpr AttributeInfo kLabel[] = {
    {Attr::LabelText, "text", ""},
    {Attr::LabelColor, "textColor", kOpaqueWhite},
    {Attr::LabelDimensions, "dimensions", Size{0, 0}},
    {Attr::LabelMaxLineWidth, "maxLineWidth", 0},
    {Attr::LabelHAlign, "hAlign", 0},
    {Attr::LabelVAlign, "vAlign", 0},
    {Attr::LabelBlendSrc, "blendSrc", 0, kWhenStored},
    {Attr::LabelBlendDst, "blendDst", 0, kWhenStored},
    {Attr::LabelClipMargin, "clipMargin", 0},
    {Attr::LabelEffect, "effect", 0},
    {Attr::ShadowColor, "shadowColor", kOpaqueBlack},
    {Attr::ShadowOffset, "shadowOffset", Size{0, 0}},
    {Attr::ShadowBlur, "shadowBlur", 0},
    {Attr::OutlineColor, "outlineColor", kOpaqueBlack},
    {Attr::OutlineWidth, "outlineWidth", 0},
    {Attr::GlowColor, "glowColor", kOpaqueBlack},
    {Attr::FontType, "fontType", 0},
    {Attr::SystemFontName, "systemFont", ""},
    {Attr::SystemFontSize, "systemFontSize", 0},
    {Attr::TtfFile, "ttfFile", ""},
    {Attr::TtfSize, "ttfSize", 0},
    {Attr::TtfKerning, "ttfKerning", 0.0f},
    {Attr::TtfLineHeight, "ttfLineHeight", 0.0f},
    {Attr::BitmapFontFile, "bitmapFont", ""},
    {Attr::BitmapFontLineHeight, "bitmapLineHeight", 0.0f},
    {Attr::BitmapFontKerning, "bitmapKerning", 0.0f},
    {Attr::LabelTextFile, "textFile", ""},
};

// flipX and flipY are Ints here but Bools in kScale9Sprite, so code that serves both kinds cannot
// assume one value type for them.
constexpr AttributeInfo kSprite[] = {
    {Attr::SpriteImage, "image", ""},
    {Attr::SpriteRepeat, "repeat", false},
    {Attr::SpriteFlipX, "flipX", 0},
    {Attr::SpriteFlipY, "flipY", 0},
    {Attr::SpriteBlendSrc, "blendSrc", Blend::kOne},
    {Attr::SpriteBlendDst, "blendDst", Blend::kOneMinusSourceAlpha},
    {Attr::SpriteSheet, "sheet", ""},
};

// Uniform ids map to this kind through kKindById but have no row, so they have neither a name nor
// a default in this table and findAttribute returns null for them.
constexpr AttributeInfo kShader[] = {
    {Attr::VertexShader, "vertexShader", ""},
    {Attr::FragmentShader, "fragmentShader", ""},
};

// Where two rows share a line, the ids ascend from left to right and then downwards, which is the
// order the sort check sees.
constexpr AttributeInfo kAnimNode[] = {
    {Attr::SceneFile, "scene", ""},          {Attr::SceneAnimation, "animation", ""},
    {Attr::SceneSkin, "skin", ""},           {Attr::ScenePlay, "play", true},
    {Attr::SceneOwnWorld, "ownWorld", true}, {Attr::SceneOffset, "offset", Vec3{0, 0, 0}},
};

constexpr AttributeInfo kTouchEvent[] = {
    {Attr::TouchHandling, "touch", ""},
    {Attr::TouchPressAnimation, "pressAnimation", ""},
    {Attr::TouchReleaseAnimation, "releaseAnimation", ""},
    {Attr::TouchTag, "touchTag", ""},
    {Attr::TouchSwallow, "swallow", true},
};

constexpr AttributeInfo kScale9Sprite[] = {
    {Attr::SliceImage, "image", ""},
    {Attr::SliceInsetLeft, "insetLeft", 0.0f},
    {Attr::SliceInsetTop, "insetTop", 0.0f},
    {Attr::SliceInsetRight, "insetRight", 0.0f},
    {Attr::SliceInsetBottom, "insetBottom", 0.0f},
    {Attr::SliceFlipX, "flipX", false},
    {Attr::SliceFlipY, "flipY", false},
    {Attr::SliceSize, "preferredSize", Size{0, 0}},
    {Attr::SliceSheet, "sheet", ""},
};

constexpr AttributeInfo kLayer[] = {
    {Attr::LayerTouchEnabled, "touchEnabled", false},
    {Attr::LayerSwallow, "swallowTouches", false},
};

// Both ends start as the same green, so they differ only once a scene sets at least one of them.
constexpr AttributeInfo kColorLayer[] = {
    {Attr::GradientBlendSrc, "blendSrc", Blend::kOne},
    {Attr::GradientBlendDst, "blendDst", Blend::kOneMinusSourceAlpha},
    {Attr::GradientStart, "startColor", kOpaqueGreen},
    {Attr::GradientEnd, "endColor", kOpaqueGreen},
    {Attr::GradientAngle, "gradientAngle", 0.0f},
};

constexpr AttributeInfo kCamera[] = {
    {Attr::CameraType, "cameraType", 1},   {Attr::CameraFieldOfView, "fieldOfView", 60.0f},
    {Attr::CameraAspect, "aspect", 1.5f},  {Attr::CameraZoomX, "zoomX", 1.0e-7f},
    {Attr::CameraZoomY, "zoomY", 2.0e-7f}, {Attr::CameraNear, "near", 10.0f},
    {Attr::CameraFar, "far", 416.0f},      {Attr::CameraLookAt, "lookAt", Vec3{0, 0, 0}},
    {Attr::CameraUp, "up", Vec3{0, 1, 0}}, {Attr::CameraName, "cameraName", "User"},
    {Attr::CameraScreen, "screen", ""},    {Attr::CameraEyeZ, "eyeZ", 100.0f},
};

constexpr AttributeInfo kSprite3D[] = {
    {Attr::ModelFile, "model", ""},
    {Attr::ModelTexture, "texture", ""},
    {Attr::ModelBlendSrc, "blendSrc", Blend::kOne},
    {Attr::ModelBlendDst, "blendDst", Blend::kOneMinusSourceAlpha},
};

constexpr AttributeInfo kSpine[] = {
    {Attr::SkeletonFile, "skeleton", ""},
    {Attr::SkeletonAtlas, "atlas", ""},
    {Attr::SkeletonAnimations, "animation", ""},
    {Attr::SkeletonShowBones, "showBones", false},
    {Attr::SkeletonSpeed, "speed", 1.0f},
    {Attr::SkeletonPlay, "play", false},
    {Attr::SkeletonLoop, "loop", false},
    {Attr::SkeletonSkin, "skin", ""},
    {Attr::SkeletonBlendSrc, "blendSrc", Blend::kOne},
    {Attr::SkeletonBlendDst, "blendDst", Blend::kOneMinusSourceAlpha},
};

constexpr AttributeInfo kParticleSystem[] = {
    {Attr::ParticleFile, "particles", ""},
    {Attr::ParticleSource, "source", Vec2{0, 0}},
    {Attr::ParticleAutoRemove, "autoRemove", false},
    {Attr::ParticlePositionType, "positionType", 0},
    {Attr::ParticlePlay, "play", true},
    {Attr::ParticleBlendSrc, "blendSrc", Blend::kOne},
    {Attr::ParticleBlendDst, "blendDst", Blend::kOneMinusSourceAlpha},
    {Attr::ParticlePlayOnce, "playOnce", false},
};

constexpr AttributeInfo kCallback[] = {
    {Attr::Callback, "callback", ""},
};

constexpr AttributeInfo kSound[] = {
    {Attr::SoundFile, "sound", ""},
    {Attr::SoundIsMusic, "isMusic", false},
    {Attr::SoundPlay, "playSound", false},
    {Attr::SoundLoop, "loopSound", false},
};

// Vertex names count from one while their ids count from PolygonVertexFirst, so vertex3 is
// PolygonVertexFirst + 2. All eight polygon slots have a row and a default. Of the chain only the
// first two points have rows, in step with the default count of 2; further points get their kind
// from kKindById and exist only where a scene stores them.
constexpr AttributeInfo kBody[] = {
    {Attr::BodyType, "bodyType", 2},
    {Attr::BodyShape, "shape", 0},
    {Attr::BodyDensity, "density", 1.0f},
    {Attr::BodyFriction, "friction", 0.1f},
    {Attr::BodyRestitution, "restitution", 1.0f},
    {Attr::BodyDebugBox, "debugBox", true},
    {Attr::BodyBoxSize, "boxSize", Size{1, 1}},
    {Attr::BodyRadius, "radius", 10.0f},
    {Attr::PolygonVertexFirst, "vertex1", Vec2{0, 0}},
    {Attr::PolygonVertexFirst + 1, "vertex2", Vec2{1, 0}},
    {Attr::PolygonVertexFirst + 2, "vertex3", Vec2{1, 1}},
    {Attr::PolygonVertexFirst + 3, "vertex4", Vec2{0, 0}},
    {Attr::PolygonVertexFirst + 4, "vertex5", Vec2{0, 0}},
    {Attr::PolygonVertexFirst + 5, "vertex6", Vec2{0, 0}},
    {Attr::PolygonVertexFirst + 6, "vertex7", Vec2{0, 0}},
    {Attr::PolygonVertexLast, "vertex8", Vec2{0, 0}},
    {Attr::PolygonVertexCount, "vertexCount", 4},
    {Attr::BodyGravityScale, "gravityScale", 1.0f},
    {Attr::BodyAllowSleep, "allowSleep", true},
    {Attr::ChainVertexCount, "chainVertexCount", 2},
    {Attr::ChainVertexFirst, "chainVertex1", Vec2{0, 0}},
    {Attr::ChainVertexFirst + 1, "chainVertex2", Vec2{1, 1}},
    {Attr::BodyCenterOfMass, "centerOfMass", Vec2{0, 0}},
};

// The joint tables share names such as otherBody and jointTag but give each its own id. Looking up
// otherBody for MotorJoint yields MotorOtherBody, and for DistanceJoint it yields
// DistanceOtherBody.
constexpr AttributeInfo kMotorJoint[] = {
    {Attr::MotorMaxForce, "maxForce", 0.0f},
    {Attr::MotorMaxTorque, "maxTorque", 0.0f},
    {Attr::MotorOtherBody, "otherBody", ""},
    {Attr::MotorTag, "jointTag", ""},
};

constexpr AttributeInfo kDistanceJoint[] = {
    {Attr::DistanceOtherBody, "otherBody", ""},
    {Attr::DistanceAnchorA, "anchorA", Vec2{0, 0}},
    {Attr::DistanceAnchorB, "anchorB", Vec2{0, 0}},
    {Attr::DistanceTag, "jointTag", ""},
};

constexpr AttributeInfo kRevoluteJoint[] = {
    {Attr::RevoluteOtherBody, "otherBody", ""},
    {Attr::RevoluteAnchor, "anchorA", Vec2{0, 0}},
    {Attr::RevoluteLimit, "limit", false},
    {Attr::RevoluteLowerAngle, "lowerAngle", 0.0f},
    {Attr::RevoluteUpperAngle, "upperAngle", 0.0f},
    {Attr::RevoluteMotor, "motor", false},
    {Attr::RevoluteMaxTorque, "maxTorque", 0.0f},
    {Attr::RevoluteSpeed, "motorSpeed", 0.0f},
    {Attr::RevoluteTag, "jointTag", ""},
};

constexpr AttributeInfo kFrictionJoint[] = {
    {Attr::FrictionOtherBody, "otherBody", ""}, {Attr::FrictionAnchor, "anchorA", Vec2{0, 0}},
    {Attr::FrictionMaxForce, "maxForce", 0.0f}, {Attr::FrictionMaxTorque, "maxTorque", 0.0f},
    {Attr::FrictionTag, "jointTag", ""},
};

constexpr AttributeInfo kPrismaticJoint[] = {
    {Attr::PrismaticOtherBody, "otherBody", ""}, {Attr::PrismaticAnchor, "anchorA", Vec2{0, 0}},
    {Attr::PrismaticAxis, "axis", Vec2{0, 0}},   {Attr::PrismaticLimit, "limit", false},
    {Attr::PrismaticLower, "lower", 0.0f},       {Attr::PrismaticUpper, "upper", 0.0f},
    {Attr::PrismaticMotor, "motor", false},      {Attr::PrismaticMaxForce, "maxForce", 0.0f},
    {Attr::PrismaticSpeed, "motorSpeed", 0.0f},  {Attr::PrismaticTag, "jointTag", ""},
};

constexpr AttributeInfo kActions[] = {
    {Attr::Action, "action", ""},
};

// A new component of this kind starts with three entries. The stencil's scale and rotation join
// them only when stored, and their payloads here just say Vec3.
constexpr AttributeInfo kClippingNode[] = {
    {Attr::StencilName, "stencil", ""},
    {Attr::ClipAlphaThreshold, "alphaThreshold", 0.5f},
    {Attr::ClipInverted, "inverted", false},
    {Attr::StencilScale, "stencilScale", Vec3{1, 1, 1}, kWhenStored},
    {Attr::StencilRotation, "stencilRotation", Vec3{0, 0, 0}, kWhenStored},
};

// placeholderColor is a Color3B and so has no alpha, whereas the text colours of labels and rich
// text are Color4B.
constexpr AttributeInfo kEditBox[] = {
    {Attr::EditBackground, "background", ""},
    {Attr::EditText, "text", ""},
    {Attr::EditFontName, "font", "Arial"},
    {Attr::EditFontSize, "fontSize", 9},
    {Attr::EditColor, "textColor", kWhite},
    {Attr::EditPlaceholder, "placeholder", ""},
    {Attr::EditPlaceholderFontName, "placeholderFont", ""},
    {Attr::EditPlaceholderFontSize, "placeholderFontSize", 9},
    {Attr::EditPlaceholderColor, "placeholderColor", Color3B{166, 166, 166}},
    {Attr::EditMaxLength, "maxLength", 65535},
    {Attr::EditReturnType, "returnType", 0},
    {Attr::EditInputMode, "inputMode", 4},
    {Attr::EditInputFlag, "inputFlag", 6},
    {Attr::EditInsets, "insets", Rect{}},
};

// There are eight rows, but a new component starts with six entries, because the two page indexes
// are WhenStored.
constexpr AttributeInfo kScrollView[] = {
    {Attr::ScrollScene, "scene", ""},
    {Attr::ScrollContentSize, "contentSize", Size{0, 0}},
    {Attr::ScrollBounce, "bounce", true},
    {Attr::ScrollDirection, "direction", 0},
    {Attr::ScrollPageCountX, "pageCountX", 1},
    {Attr::ScrollPageCountY, "pageCountY", 1},
    {Attr::ScrollPageIndexX, "pageIndexX", 0, kWhenStored},
    {Attr::ScrollPageIndexY, "pageIndexY", 0, kWhenStored},
};

constexpr AttributeInfo kTileMap[] = {
    {Attr::TileMapFile, "map", ""},
};

// fontSize is a Float here, though font sizes are Ints for labels and edit boxes. The id of the
// last row also fixes kIdCount, so an attribute with a higher id has to take over that role.
constexpr AttributeInfo kRichText[] = {
    {Attr::RichText, "text", ""},
    {Attr::RichFontSize, "fontSize", 10.0f},
    {Attr::RichFontName, "font", ""},
    {Attr::RichColor, "textColor", kOpaqueWhite},
    {Attr::RichFixedWidth, "fixedWidth", 0.0f},
    {Attr::RichFixedHeight, "fixedHeight", 0.0f},
    {Attr::RichLineHeight, "lineHeight", 0.0f},
    {Attr::RichKerning, "kerning", 0.0f},
    {Attr::RichHAlign, "hAlign", 1},
    {Attr::RichVAlign, "vAlign", 1},
};

// Ties a kind to a view of one of the arrays above; copying it copies no rows.
struct Kind {
    enComponentType type;
    std::span<const AttributeInfo> attributes;
};

// Group and Animation have no line here, so attributesOf gives an empty span for them and an
// Animation component starts without entries. Look-ups compare the kind, so the order of the lines
// is free, but a table that is not listed stays invisible to them.
constexpr Kind kKinds[] = {
    {enComponentType::Layout, kLayout},
    {enComponentType::Node, kNode},
    {enComponentType::Label, kLabel},
    {enComponentType::Sprite, kSprite},
    {enComponentType::Shader, kShader},
    {enComponentType::AnimNode, kAnimNode},
    {enComponentType::TouchEvent, kTouchEvent},
    {enComponentType::Scale9Sprite, kScale9Sprite},
    {enComponentType::Layer, kLayer},
    {enComponentType::ColorLayer, kColorLayer},
    {enComponentType::Camera, kCamera},
    {enComponentType::Sprite3D, kSprite3D},
    {enComponentType::Spine, kSpine},
    {enComponentType::ParticleSystem, kParticleSystem},
    {enComponentType::Callback, kCallback},
    {enComponentType::Sound, kSound},
    {enComponentType::Body, kBody},
    {enComponentType::MotorJoint, kMotorJoint},
    {enComponentType::DistanceJoint, kDistanceJoint},
    {enComponentType::RevoluteJoint, kRevoluteJoint},
    {enComponentType::FrictionJoint, kFrictionJoint},
    {enComponentType::PrismaticJoint, kPrismaticJoint},
    {enComponentType::Actions, kActions},
    {enComponentType::ClippingNode, kClippingNode},
    {enComponentType::EditBox, kEditBox},
    {enComponentType::ScrollView, kScrollView},
    {enComponentType::TileMap, kTileMap},
    {enComponentType::RichText, kRichText},
};

// Components take their entries from these rows and search them by bisection.
static_assert(std::all_of(std::begin(kKinds), std::end(kKinds), [](const Kind& kind) {
    // A row out of order stops the build. Equal neighbours pass this check, so whoever adds a row
    // has to keep its id distinct.
    return std::ranges::is_sorted(kind.attributes, {}, &AttributeInfo::id);
}));

// One more than the highest id, so that RichVAlign itself is still a valid index. A table row with
// a higher id would write past the array while kKindById is computed, which a constant expression
// does not allow, so the build would stop.
constexpr std::size_t kIdCount = static_cast<std::size_t>(Attr::RichVAlign) + 1;

/// The applier asks for an id's kind on every call, so this is a direct look-up.
constexpr auto kKindById = [] {
    // Starts out as None throughout, since None is 0, so numbers that no row or range below claims
    // answer None.
    std::array<enComponentType, kIdCount> kinds{};
    // Both ends are included, so passing the same id twice sets just that one.
    const auto assign = [&kinds](Attr first, Attr last, enComponentType type) {
        for (Attr id = first; id <= last; id = id + 1) kinds[static_cast<std::size_t>(id)] = type;
    };
    for (const Kind& kind : kKinds) {
        // A later write replaces an earlier one without notice, so the rule that no id belongs to
        // two kinds has to be kept in the tables themselves.
        for (const AttributeInfo& attribute : kind.attributes) assign(attribute.id, attribute.id, kind.type);
    }
    // These have no row: they are only read back, or are numbered slots that a scene uses as it needs.
    assign(Attr::LegacyColor, Attr::LegacyColor, enComponentType::Node);
    assign(Attr::SpriteTextureRect, Attr::SpriteTextureRect, enComponentType::Sprite);
    assign(Attr::UniformFirst, Attr::UniformLast, enComponentType::Shader);
    // Has to follow the uniform range: if this id lies between UniformFirst and UniformLast, the
    // later write turns it back to None, and with the two lines swapped it would count as a Shader
    // id.
    assign(Attr::UniformGap, Attr::UniformGap, enComponentType::None);
    // Repeats the result for the two points that have rows in kBody; the remaining ids of the
    // chain get their kind only here.
    assign(Attr::ChainVertexFirst, Attr::ChainVertexLast, enComponentType::Body);
    return kinds;
}();

/// In the order of the alternatives of `AttributeInfo::Payload`.
constexpr enValueType kPayloadTypes[] = {
    enValueType::Float, enValueType::Int,  enValueType::Bool, enValueType::String,  enValueType::Rect,
    enValueType::Size,  enValueType::Vec3, enValueType::Vec2, enValueType::Color4B, enValueType::Color3B,
};
// Compares only the counts. A new alternative must also take the same position in both lists, or
// valueType would name the wrong type.
static_assert(std::size(kPayloadTypes) == std::variant_size_v<AttributeInfo::Payload>);

// The member pointer chooses the column to compare, so one search serves ids and names alike. The
// scan is linear, since the rows are sorted by id and not by name. The result points into the
// constant table and not into the local span, so it outlives the call.
template <typename Key>
const AttributeInfo* findRow(enComponentType type, const Key& key, Key AttributeInfo::*column) {
    const auto rows = attributesOf(type);
    const auto row = std::ranges::find(rows, key, column);
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace

// A Vec2 payload, for example, has index 7, and kPayloadTypes[7] is Vec2; a const char* has index
// 3, which gives String.
enValueType AttributeInfo::valueType() const { return kPayloadTypes[initial.index()]; }

std::unique_ptr<JXAValue> AttributeInfo::makeValue() const {
    // Strings are built apart because the visit below passes the payload's address, which for a
    // const char* would be the address of the pointer and not of the characters.
    if (const auto* text = std::get_if<const char*>(&initial)) return std::make_unique<JXAString>(*text);
    return std::visit([this](const auto& payload) { return JXAValue::createValue(valueType(), &payload); }, initial);
}

// A kind without a table gives an empty span and no error, so callers can loop over the result
// without a check.
std::span<const AttributeInfo> attributesOf(enComponentType type) {
    const Kind* kind = std::ranges::find(kKinds, type, &Kind::type);
    return kind == std::end(kKinds) ? std::span<const AttributeInfo>{} : kind->attributes;
}

// Ids can come straight from scene data as numbers that match no enumerator. One past the table
// answers None, and a negative one becomes a huge unsigned index that fails the same test.
enComponentType componentTypeOf(Attr id) {
    const auto index = static_cast<std::size_t>(id);
    return index < kIdCount ? kKindById[index] : enComponentType::None;
}

// An id without a kind needs no special case: None has no rows, so the search ends in null. Null
// also comes back for an id that has a kind but no row, such as SpriteTextureRect.
const AttributeInfo* findAttribute(Attr id) { return findRow(componentTypeOf(id), id, &AttributeInfo::id); }

// Matches the whole name, case included, and only within the given kind: image gives SpriteImage
// for Sprite but SliceImage for Scale9Sprite.
const AttributeInfo* findAttribute(enComponentType type, std::string_view name) {
    return findRow(type, name, &AttributeInfo::name);
}

}  // namespace quorrix::JXANIM
