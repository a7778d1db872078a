#pragma once

#include "scene/values/Attr.h"

namespace quorrix {
class Node;
}

namespace quorrix::JXANIM {

class JXAComponent;
class JXANodeData;
class JXAValue;

/// The one place where attribute values and the properties of engine nodes meet. Both directions do nothing for an
/// unknown id, a null node or value, or a node of another class than the attribute belongs to.
class JXAAttribute {
public:
    /// Makes `value` a property of `node`, the engine node of `record`. Attributes that only make sense together (a
    /// font and its size, a blend pair) are read from `component` as a whole, and do nothing without one. `reload`
    /// reads a label's text file and takes a sprite's image afresh.
    static void updateAttributeToNode(Node* node, Attr id, const JXAValue* value, JXAComponent* component, bool reload,
                                      JXANodeData* record);

    /// Stores the node's current property in `value`, provided that is of the attribute's kind. Only the physics
    /// attributes need `component`, to reach their body.
    static void updateAttributeFromNode(Node* node, Attr id, JXAValue* value, const JXAComponent* component);
};

}  // namespace quorrix::JXANIM
