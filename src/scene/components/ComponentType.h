#pragma once

#include <cstdint>
#include <string_view>

namespace quorrix::JXANIM {

/// The kinds of component, numbered as scene files store them.
enum class enComponentType : std::int32_t {
    None = 0,
    Group = 1,
    Layout = 2,
    Animation = 3,
    Node = 4,
    Label = 5,
    Sprite = 6,
    Shader = 7,
    AnimNode = 8,
    TouchEvent = 9,
    Scale9Sprite = 10,
    Layer = 11,
    ColorLayer = 12,
    Camera = 13,
    Sprite3D = 14,
    Spine = 15,
    ParticleSystem = 16,
    Callback = 17,
    Sound = 18,
    Body = 19,
    MotorJoint = 20,
    DistanceJoint = 21,
    RevoluteJoint = 22,
    FrictionJoint = 23,
    PrismaticJoint = 24,
    Actions = 25,
    ClippingNode = 26,
    EditBox = 27,
    ScrollView = 28,
    TileMap = 29,
    RichText = 30,
};

/// The kind's key in a JSON scene; null for the plain group and for unknown kinds.
const char* componentTypeName(enComponentType type);
/// The inverse; `None` for an unknown name.
enComponentType componentTypeNamed(std::string_view name);

constexpr bool isJoint(enComponentType type) {
    return type >= enComponentType::MotorJoint && type <= enComponentType::PrismaticJoint;
}

/// Whether components of the kind are `JXAGroupComponent`s, whose records end with a list of children.
constexpr bool isGroup(enComponentType type) { return type == enComponentType::Group || isJoint(type); }

}  // namespace quorrix::JXANIM
