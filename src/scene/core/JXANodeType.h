#pragma once

namespace quorrix::JXANIM {

/// The kinds of scene node, numbered as in scene files.
enum class enNodeType {
    Unknown = 0,
    Node = 1,
    Label = 2,
    Sprite = 3,
    AnimNode = 4,
    Scale9Sprite = 5,
    Layer = 6,
    ColorLayer = 7,
    Camera = 8,
    Sprite3D = 9,
    Spine = 10,
    Particle = 11,
    ClippingNode = 12,
    EditBox = 13,
    ScrollView = 14,
    TileMap = 15,
    RichText = 16,
};

}  // namespace quorrix::JXANIM
