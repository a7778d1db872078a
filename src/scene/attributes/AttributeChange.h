#pragma once

#include <optional>

#include "engine/draw/Blend.h"
#include "scene/values/Attr.h"
#include "scene/values/JXAValue.h"

namespace quorrix::JXANIM {

class JXAComponent;
class JXANodeData;
class JXAnimNode;

/// One value on its way to an engine node, with what the applier may consult besides.
struct AttributeChange {
    Attr id;
    const JXAValue& value;
    JXAComponent* component;
    JXANodeData* record;
    bool reload;

    /// Another attribute of the same component. Where there is none, the answer reads as zero or empty.
    const JXAValue& member(Attr other) const;
    /// The same, from whichever component of the record holds it.
    const JXAValue& recordValue(Attr other) const;
    /// The pair that two members form; nothing unless the component has both.
    std::optional<Blend> blendPair(Attr source, Attr destination) const;

    /// The player that owns the record, or null.
    JXAnimNode* player() const;
    /// Turns the scene's line heights and kernings into pixels of the art.
    float textScale() const;
};

}  // namespace quorrix::JXANIM
