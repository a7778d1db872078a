#pragma once

#include "scene/components/ComponentType.h"
#include "scene/values/Attr.h"

namespace quorrix::JXANIM {

class JXAnimNode;
class JXAValue;

/// The process-wide value of an attribute that a component does not set. It is null until the first component of the
/// attribute's kind is built; after that it never changes.
const JXAValue* defaultValueByAttribute(Attr id);

/// Registers a copy of `value`, unless the id has a default already.
void setDefaultValueByAttribute(Attr id, const JXAValue& value, JXAnimNode* player);

/// Registers the defaults of a kind's attributes, once.
void registerDefaults(enComponentType type);

}  // namespace quorrix::JXANIM
