/*
 * Moves and resizes nodes whose parent no longer has the size their layout was recorded for.
 * updateLayoutAttributesFromNode() records position, size and parent size in the layout component,
 * and updateEngineNodeLayout() reads them back together with the pins and stretch flags.
 * updateTransformByLayout() then treats each axis by itself, turning the span into edges, moving
 * these and turning them back. It starts from the recorded span and not from the current one, so
 * repeated updates do not add up.
 */
#include "scene/core/records/Layout.h"

#include "scene/core/JXANodeData.h"

namespace quorrix::JXANIM {
namespace {

/// A node's position and unscaled extent along one axis.
struct Span {
    // Where the anchor lies, in the parent's units.
    float position;
    float extent;
};

// Position 50, extent 20, scale 2 and anchor 0.5 show as edges 30 and 70. Stretched between two
// pins while the parent grows from 100 to 200, they become 30 and 170, which gives position 100
// and extent 70. A scale of 0 cannot be divided out, so the extent is returned as shown.
Span follow(Span reference, float scale, float anchor, float oldParent, float newParent, AxisRule rule) {
    const float shown = scale * reference.extent;
    const Edges before{reference.position - anchor * shown, reference.position + (1 - anchor) * shown};
    const Edges after = calculate_new_postions(before, oldParent, newParent, anchor, rule);
    const float extent = after.high - after.low;
    return {after.low + anchor * extent, scale == 0 ? extent : extent / scale};
}

}  // namespace

Edges calculate_new_postions(Edges edges, float oldParent, float newParent, float anchor, AxisRule rule) {
    const float ratio = oldParent == 0 ? 1 : newParent / oldParent;
    // Keeps the distance to the parent's high edge: 70 in a parent of 100 becomes 170 in one of
    // 200.
    const float pinnedHigh = newParent - (oldParent - edges.high);
    if (rule.scale) {
        // When stretching, each edge is handled alone: a pinned one keeps its distance, a free one
        // moves in proportion.
        return {rule.lowPin ? edges.low : ratio * edges.low, rule.highPin ? pinnedHigh : ratio * edges.high};
    }

    const float extent = edges.high - edges.low;
    if (rule.lowPin && !rule.highPin) return edges;
    if (rule.highPin && !rule.lowPin) return {pinnedHigh - extent, pinnedHigh};
    // Pinned at both ends or at neither, a node that cannot stretch moves in proportion: by its low edge or its anchor.
    const float lead = rule.lowPin ? 0 : extent * anchor;
    // With edges 30 and 70, anchor 0.5 and a parent twice as large, an unpinned node goes to 80
    // and 120, its anchor moving from 50 to 100. Pinned at both ends it goes to 60 and 100.
    const float low = (edges.low + lead) * ratio - lead;
    return {low, low + extent};
}

Attr JXANodeData::sizeAttribute() const {
    return type() == enNodeType::Label ? Attr::LabelDimensions : Attr::ContentSize;
}

void JXANodeData::updateEngineNodeLayout() {
    const JXAComponent* layout = component(enComponentType::Layout);
    if (!layout) return;
    const auto isOn = [layout](Attr id) { return orZero(layout->value(id)).intValue() != 0; };
    updateTransformByLayout({
        .referencePosition = orZero(layout->value(Attr::LayoutPosition)).vec2Value(),
        .referenceSize = orZero(layout->value(Attr::LayoutSize)).sizeValue(),
        .referenceParentSize = orZero(layout->value(Attr::LayoutParentSize)).sizeValue(),
        .x = {isOn(Attr::PinLeft), isOn(Attr::StretchX), isOn(Attr::PinRight)},
        .y = {isOn(Attr::PinBottom), isOn(Attr::StretchY), isOn(Attr::PinTop)},
    });
}

void JXANodeData::updateTransformByLayout(const LayoutRule& rule) {
    if (!node_ || !node_->getParent()) return;
    const Vec3 scale = orZero(attribute(Attr::Scale)).vec3Value();
    const bool ignoresAnchor = orZero(attribute(Attr::IgnoreAnchor)).boolValue();
    // A node that ignores its anchor is placed by its lower left corner, which is the same as an
    // anchor of 0.
    const Vec2 anchor = ignoresAnchor ? Vec2(0) : orZero(attribute(Attr::AnchorPoint)).vec2Value();
    const Vec2 oldParent = rule.referenceParentSize.vec();
    const Vec2 newParent = node_->getParent()->getContentSize().vec();

    Vec3 position = orZero(attribute(Attr::Position)).vec3Value();
    Vec2 size = orZero(attribute(sizeAttribute())).sizeValue().vec();
    for (const int axis : {0, 1}) {
        // Without a recorded parent size there is no ratio to follow, so this axis keeps its
        // current position and size.
        if (!(oldParent[axis] > 0)) continue;
        const Span reference{rule.referencePosition[axis], rule.referenceSize.vec()[axis]};
        const Span span =
            follow(reference, scale[axis], anchor[axis], oldParent[axis], newParent[axis], axis == 0 ? rule.x : rule.y);
        position[axis] = span.position;
        size[axis] = span.extent;
    }

    setAttribute(Attr::Position, JXAVec3(position));
    // A label without a width is as large as its text, and a sprite always as large as its picture.
    if (type() == enNodeType::Label && size.x <= 0) size.y = 0;
    if (type() != enNodeType::Sprite) setAttribute(sizeAttribute(), JXASize({size.x, size.y}));
}

void JXANodeData::updateLayoutAttributesFromNode() {
    JXAComponent* layout = component(enComponentType::Layout);
    if (!layout || !node_ || !node_->getParent()) return;
    // Through the component, since `setAttribute` keeps nothing for an attribute that still reads its default.
    layout->setValue(Attr::LayoutPosition, JXAVec2(Vec2(orZero(attribute(Attr::Position)).vec3Value())));
    layout->setValue(Attr::LayoutSize, JXASize(orZero(attribute(sizeAttribute())).sizeValue()));
    layout->setValue(Attr::LayoutParentSize, JXASize(node_->getParent()->getContentSize()));
}

}  // namespace quorrix::JXANIM
