#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <variant>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "scene/components/ComponentType.h"
#include "scene/values/Attr.h"
#include "scene/values/JXAValue.h"

namespace quorrix::JXANIM {

/// One attribute of a component kind.
struct AttributeInfo {
    using Payload = std::variant<float, int, bool, const char*, Rect, Size, Vec3, Vec2, Color4B, Color3B>;
    enum class Presence {
        Always,      ///< Every component of the kind lists it, and it has a default.
        WhenStored,  ///< It exists only where a scene stores it; `initial` merely gives its type.
    };

    Attr id;
    std::string_view name;  ///< What scene sources call it; unique within the kind.
    Payload initial;
    Presence presence = Presence::Always;

    enValueType valueType() const;
    /// A new value holding `initial`.
    std::unique_ptr<JXAValue> makeValue() const;
};

/// The attributes of a kind in ascending id; none for an unknown kind.
std::span<const AttributeInfo> attributesOf(enComponentType type);
/// The kind that an attribute belongs to, or `None`. No id belongs to two kinds.
enComponentType componentTypeOf(Attr id);
/// Null when there is no such attribute.
const AttributeInfo* findAttribute(Attr id);
const AttributeInfo* findAttribute(enComponentType type, std::string_view name);

}  // namespace quorrix::JXANIM
