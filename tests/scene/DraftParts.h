#pragma once

#include <memory>
#include <string>

#include "scene/attributes/JXAAttribute.h"
#include "scene/components/AttributeTable.h"
#include "support/Picture.h"
#include "support/SceneDraft.h"

// Small pieces for the scenes of picture tests.

namespace quorrix::JXANIM {

using test::Picture;

inline constexpr Color3B kRed = rgb(0xff0000);
inline constexpr Color3B kGreen = rgb(0x00ff00);
inline constexpr Color3B kBlue = rgb(0x0000ff);

inline test::SceneDraft::Field at(Vec2 place) { return {Attr::Position, Vec3(place, 0)}; }

/// A rectangle of one colour.
inline test::SceneDraft::Item slab(const std::string& name, const Rect& rect, Color3B color) {
    return {enNodeType::ColorLayer,
            name,
            {{Attr::AnchorPoint, Vec2{0}},
             at(rect.origin),
             {Attr::ContentSize, rect.size},
             {Attr::GradientStart, withAlpha(color)},
             {Attr::GradientEnd, withAlpha(color)}}};
}

/// What the attribute reader finds on a node.
inline std::unique_ptr<JXAValue> readBack(Node* node, Attr id) {
    auto value = findAttribute(id)->makeValue();
    JXAAttribute::updateAttributeFromNode(node, id, value.get(), nullptr);
    return value;
}

}  // namespace quorrix::JXANIM
