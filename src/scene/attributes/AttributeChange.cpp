/*
 * Answers what an applier may ask while it writes one value: neighbouring attributes, the player
 * and the text scale. Both `component` and `record` may be null, and each lookup has a fallback
 * for that, so callers need not check first.
 */
#include "scene/attributes/AttributeChange.h"

#include <algorithm>

#include "engine/draw/ContentScale.h"
#include "scene/components/JXAComponent.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/JXAnimNode.h"

namespace quorrix::JXANIM {

const JXAValue& AttributeChange::member(Attr other) const {
    return orZero(component ? component->value(other) : nullptr);
}

const JXAValue& AttributeChange::recordValue(Attr other) const {
    return orZero(record ? record->attribute(other) : nullptr);
}

std::optional<Blend> AttributeChange::blendPair(Attr source, Attr destination) const {
    const JXAValue* sourceFactor = component ? component->value(source) : nullptr;
    const JXAValue* destinationFactor = component ? component->value(destination) : nullptr;
    if (!sourceFactor || !destinationFactor) return std::nullopt;
    return Blend{sourceFactor->intValue(), destinationFactor->intValue()};
}

JXAnimNode* AttributeChange::player() const { return record ? record->player() : nullptr; }

float AttributeChange::textScale() const {
    // A missing player or a rate below 1 counts as 1, which rules out a division by zero. A
    // content scale of 2 with a rate of 4 gives 0.5.
    const int pixelRate = player() ? std::max(player()->pixelRate(), 1) : 1;
    return contentScale() / static_cast<float>(pixelRate);
}

}  // namespace quorrix::JXANIM
