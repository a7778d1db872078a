/*
 * Settles sizes and places from the root downwards, because a node's final size is the room in
 * which its children are pinned and stretched. Each child is first put into a holder if it needs
 * one, then sized, then moved by its pin, then given layout values if the room follows the window,
 * and then treated as a parent itself. The nodes must have been read and completed before, since
 * their usual sizes are taken from their values.
 */
#include "content/scenes/Anchoring.h"

#include <iterator>

namespace quorrix::content {
namespace {

constexpr float kMiddle = 0.5f;

/// A parent, as its children are placed in it.
struct Room {
    Size size;
    glm::bvec2 grows;  ///< Whether it follows the window along each axis.
};

struct Axis {
    int index;
    Attr lowPin;
    Attr stretch;
    Attr highPin;
};

constexpr Axis kAxes[] = {
    {0, Attr::PinLeft, Attr::StretchX, Attr::PinRight},
    {1, Attr::PinBottom, Attr::StretchY, Attr::PinTop},
};

Attr sizeAttributeOf(const SceneNode& node) {
    return node.type == enNodeType::Label ? Attr::LabelDimensions : Attr::ContentSize;
}

void applySize(SceneNode& node, const Room& room) {
    const Vec2 usual = node.get<Size>(sizeAttributeOf(node)).vec();
    // A written size wins. Otherwise each axis chooses by itself: in a parent of 400 by 300, a
    // node of usually 100 by 50 that stretches along x gets 400 by 50.
    const Vec2 wanted = node.size ? node.size->vec() : glm::mix(usual, room.size.vec(), node.stretches);
    if (node.type == enNodeType::Sprite) {
        // A sprite always has the size of its picture.
        if (wanted != usual) node.adjust(Attr::Scale, [&](Vec3& scale) { scale *= Vec3(wanted / usual, 1); });
        if (glm::any(node.stretches & room.grows)) node.source.fail("a sprite cannot stretch: use a panel");
        return;
    }
    if (wanted != usual) node.values[sizeAttributeOf(node)] = Size{wanted.x, wanted.y};
    if (node.type == enNodeType::Scale9Sprite) node.values[Attr::SliceSize] = Size{wanted.x, wanted.y};
}

void addLayout(SceneNode& node, const Room& room) {
    for (const Axis& axis : kAxes) {
        // A stretched axis is held at both edges. Otherwise a pin below the middle holds the low
        // edge and one above it the high edge, and a pin of exactly 0.5 holds neither.
        const bool stretches = node.stretches[axis.index];
        if (stretches) node.values[axis.stretch] = 1;
        if (stretches || node.pin[axis.index] < kMiddle) node.values[axis.lowPin] = 1;
        if (stretches || node.pin[axis.index] > kMiddle) node.values[axis.highPin] = 1;
    }
    // Size and pin must have been applied by now, because the layout records the final position
    // and size.
    node.values.try_emplace(Attr::Position, defaultOf(Attr::Position));
    node.values[Attr::LayoutPosition] = Vec2(node.get<Vec3>(Attr::Position));
    node.values[Attr::LayoutSize] = node.get<Size>(sizeAttributeOf(node));
    node.values[Attr::LayoutParentSize] = room.size;
}

/// A layout moves an unpinned node in proportion, which keeps only the middle in the middle, and it does not know of
/// keys and skins, which would put the node back where it was written.
bool needsHolder(const SceneNode& node, const Room& room) {
    const Vec3 at = node.get<Vec3>(Attr::Position);
    const bool moves = node.isAnimated(Attr::Position) || node.skins.contains(Attr::Position);
    for (const Axis& axis : kAxes) {
        const int i = axis.index;
        if (room.grows[i] && !node.stretches[i] && (moves || (node.pin[i] == kMiddle && at[i] != 0))) return true;
    }
    return false;
}

/// Puts a group at the node's pin in its place, and the node into that group.
auto wrapInHolder(std::list<SceneNode>& siblings, std::list<SceneNode>::iterator node) {
    // The holder takes over the pin, with the middle along stretched axes, and the z order, since
    // it now stands among the siblings. The node keeps its own pin and stretch, which then count
    // inside the holder.
    const auto holder = siblings.insert(node, SceneNode{.source = node->source,
                                                        .values = {{Attr::ZOrder, node->get<int>(Attr::ZOrder)},
                                                                   {Attr::CascadeOpacity, true},
                                                                   {Attr::CascadeColor, true}},
                                                        .pin = glm::mix(node->pin, Vec2(kMiddle), node->stretches),
                                                        .stretches = node->stretches});
    holder->children.splice(holder->children.end(), siblings, node);
    return holder;
}

void anchorChildren(SceneNode& parent, glm::bvec2 grows) {
    const Room room{parent.get<Size>(Attr::ContentSize), grows};
    const Vec2 size = room.size.vec();
    for (auto node = parent.children.begin(); node != parent.children.end(); ++node) {
        // The loop goes on with the holder, and the node is reached as its child.
        if (needsHolder(*node, room)) node = wrapInHolder(parent.children, node);
        applySize(*node, room);
        // In a parent of 400 by 300, the pin (1, 0.5) adds (400, 150), so a node written at (-20,
        // 0) ends at (380, 150).
        if (const Vec2 pin = node->pin * size; pin != Vec2(0)) {
            node->adjust(Attr::Position, [&](Vec3& position) { position += Vec3(pin, 0); });
        }
        if (glm::any(room.grows)) addLayout(*node, room);
        // The children's room grows only where this node stretches in a growing room. A node in a
        // holder stretches along all such axes, so it never gets a second holder.
        anchorChildren(*node, node->stretches & room.grows);
    }
}

}  // namespace

void anchorNodes(Scene& scene) {
    SceneNode& root = scene.root;
    const Room window{kScreenSize, glm::bvec2(scene.isScreen)};
    // This replaces any stretch read from the source: a screen fills the window along both axes,
    // and another scene keeps its own size.
    root.stretches = window.grows;
    applySize(root, window);
    if (scene.isScreen) {
        root.values[Attr::AnchorPoint] = Vec2(0);
        addLayout(root, window);
    }
    anchorChildren(root, window.grows);
}

}  // namespace quorrix::content
