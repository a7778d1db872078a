#pragma once

#include <cstdint>

namespace quorrix::JXANIM {

/// The id of a node property. Components, keyframes, skins and variables share this one number space, and scene files
/// store the numbers, so they never change. A file may hold a number that is not listed here; it is kept and ignored.
/// Value types and defaults are in "scene/components/AttributeTable.h".
enum class Attr : std::int32_t {
    None = -1,

    // Layout
    PinLeft = 1,
    PinTop = 2,
    PinRight = 3,
    PinBottom = 4,
    StretchX = 5,
    StretchY = 6,
    LayoutPosition = 7,
    LayoutSize = 8,
    LayoutParentSize = 9,

    // Node
    ContentSize = 11,
    Visible = 12,
    ZOrder = 13,
    Scale = 14,
    Position = 15,
    SkewX = 16,
    SkewY = 17,
    AnchorPoint = 18,
    Rotation = 19,
    Rotation3D = 20,
    IgnoreAnchor = 21,
    Tag = 22,
    LegacyColor = 59,  ///< Only read back, as `Color`.
    CameraMask = 117,
    Opacity = 144,
    CascadeOpacity = 282,
    CascadeColor = 283,
    Color = 284,

    // Label
    LabelText = 24,
    LabelColor = 25,
    LabelDimensions = 26,
    LabelMaxLineWidth = 27,
    LabelHAlign = 28,
    LabelVAlign = 29,
    LabelBlendSrc = 30,
    LabelBlendDst = 31,
    LabelClipMargin = 32,
    LabelEffect = 33,
    ShadowColor = 34,
    ShadowOffset = 35,
    ShadowBlur = 36,
    OutlineColor = 37,
    OutlineWidth = 38,
    GlowColor = 39,
    FontType = 40,
    SystemFontName = 41,
    SystemFontSize = 42,
    TtfFile = 43,
    TtfSize = 44,
    TtfKerning = 45,
    TtfLineHeight = 46,
    BitmapFontFile = 47,
    BitmapFontLineHeight = 48,
    BitmapFontKerning = 49,
    LabelTextFile = 142,

    // Sprite
    SpriteImage = 51,
    SpriteRepeat = 52,
    SpriteTextureRect = 53,  ///< Only read back.
    SpriteFlipX = 54,
    SpriteFlipY = 55,
    SpriteBlendSrc = 56,
    SpriteBlendDst = 57,
    SpriteSheet = 140,

    // Shader. The uniform slots run from first to last, less the gap.
    VertexShader = 61,
    FragmentShader = 62,
    UniformFirst = 63,
    UniformGap = 82,
    UniformLast = 84,

    // Nested scene
    SceneFile = 85,
    SceneAnimation = 86,
    SceneSkin = 87,
    ScenePlay = 88,
    SceneOwnWorld = 261,
    SceneOffset = 285,

    // Touch
    TouchHandling = 89,
    TouchPressAnimation = 90,
    TouchReleaseAnimation = 91,
    TouchTag = 92,
    TouchSwallow = 286,

    // Nine-slice sprite
    SliceImage = 93,
    SliceInsetLeft = 94,
    SliceInsetTop = 95,
    SliceInsetRight = 96,
    SliceInsetBottom = 97,
    SliceFlipX = 98,
    SliceFlipY = 99,
    SliceSize = 100,
    SliceSheet = 141,

    // Layer and colour layer
    LayerTouchEnabled = 101,
    LayerSwallow = 102,
    GradientBlendSrc = 103,
    GradientBlendDst = 104,
    GradientStart = 105,
    GradientEnd = 106,
    GradientAngle = 195,

    // Camera
    CameraType = 107,
    CameraFieldOfView = 108,
    CameraAspect = 109,
    CameraZoomX = 110,
    CameraZoomY = 111,
    CameraNear = 112,
    CameraFar = 113,
    CameraLookAt = 114,
    CameraUp = 115,
    CameraName = 116,
    CameraScreen = 133,
    CameraEyeZ = 143,

    // 3D sprite
    ModelFile = 118,
    ModelTexture = 119,
    ModelBlendSrc = 120,
    ModelBlendDst = 121,

    // Skeletal animation
    SkeletonFile = 122,
    SkeletonAtlas = 123,
    SkeletonAnimations = 124,
    SkeletonShowBones = 125,
    SkeletonSpeed = 126,
    SkeletonPlay = 127,
    SkeletonLoop = 128,
    SkeletonSkin = 264,
    SkeletonBlendSrc = 265,
    SkeletonBlendDst = 266,

    // Particle system
    ParticleFile = 129,
    ParticleSource = 130,
    ParticleAutoRemove = 131,
    ParticlePositionType = 132,
    ParticlePlay = 139,
    ParticleBlendSrc = 267,
    ParticleBlendDst = 268,
    ParticlePlayOnce = 287,

    // Callback, sound and action
    Callback = 134,
    SoundFile = 135,
    SoundIsMusic = 136,
    SoundPlay = 137,
    SoundLoop = 138,
    Action = 200,

    // Physics body. Vertices have consecutive ids from first to last.
    BodyType = 145,
    BodyShape = 146,
    BodyDensity = 147,
    BodyFriction = 148,
    BodyRestitution = 149,
    BodyDebugBox = 150,
    BodyBoxSize = 151,
    BodyRadius = 152,
    PolygonVertexFirst = 153,
    PolygonVertexLast = 160,
    PolygonVertexCount = 161,
    BodyGravityScale = 162,
    BodyAllowSleep = 163,
    ChainVertexCount = 239,
    ChainVertexFirst = 240,
    ChainVertexLast = 260,
    BodyCenterOfMass = 263,

    // Joints
    MotorMaxForce = 164,
    MotorMaxTorque = 165,
    MotorOtherBody = 167,
    MotorTag = 234,
    DistanceOtherBody = 168,
    DistanceAnchorA = 169,
    DistanceAnchorB = 170,
    DistanceTag = 235,
    RevoluteOtherBody = 174,
    RevoluteAnchor = 175,
    RevoluteLimit = 176,
    RevoluteLowerAngle = 177,
    RevoluteUpperAngle = 178,
    RevoluteMotor = 179,
    RevoluteMaxTorque = 180,
    RevoluteSpeed = 181,
    RevoluteTag = 236,
    FrictionOtherBody = 182,
    FrictionAnchor = 183,
    FrictionMaxForce = 184,
    FrictionMaxTorque = 185,
    FrictionTag = 237,
    PrismaticOtherBody = 186,
    PrismaticAnchor = 187,
    PrismaticAxis = 188,
    PrismaticLimit = 189,
    PrismaticLower = 190,
    PrismaticUpper = 191,
    PrismaticMotor = 192,
    PrismaticMaxForce = 193,
    PrismaticSpeed = 194,
    PrismaticTag = 238,

    // Clipping node
    StencilName = 210,
    ClipAlphaThreshold = 211,
    ClipInverted = 212,
    StencilScale = 213,
    StencilRotation = 214,

    // Edit box
    EditBackground = 220,
    EditText = 221,
    EditFontName = 222,
    EditFontSize = 223,
    EditColor = 224,
    EditPlaceholder = 225,
    EditPlaceholderFontName = 226,
    EditPlaceholderFontSize = 227,
    EditPlaceholderColor = 228,
    EditMaxLength = 229,
    EditReturnType = 230,
    EditInputMode = 231,
    EditInputFlag = 232,
    EditInsets = 233,

    // Scroll view
    ScrollScene = 270,
    ScrollContentSize = 271,
    ScrollBounce = 272,
    ScrollDirection = 273,
    ScrollPageCountX = 274,
    ScrollPageCountY = 275,
    ScrollPageIndexX = 276,
    ScrollPageIndexY = 277,

    // Tile map
    TileMapFile = 280,

    // Rich text
    RichText = 300,
    RichFontSize = 301,
    RichFontName = 302,
    RichColor = 303,
    RichFixedWidth = 304,
    RichFixedHeight = 305,
    RichLineHeight = 306,
    RichKerning = 307,
    RichHAlign = 308,
    RichVAlign = 309,
};

/// The id `steps` places on, within a run of consecutive ids such as a body's vertices.
constexpr Attr operator+(Attr first, int steps) { return static_cast<Attr>(static_cast<std::int32_t>(first) + steps); }

}  // namespace quorrix::JXANIM
