#pragma once

#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"

namespace quorrix::JXANIM {

class JXAScrollView;

/// The alternative to edge bounds: keeps the centre of a scroll view on the rectangle of one node of its content.
class JXAScrollPolicyCenter {
public:
    explicit JXAScrollPolicyCenter(JXAScrollView& view) : view_(view) {}

    /// The node is not held; without one nothing is corrected.
    void setBoundNode(Node* node) { boundNode_ = node; }
    /// Moves the content until a fifth of the centre's distance outside the rectangle is left. Answers whether the
    /// centre was outside.
    bool checkContainerPosition();

private:
    JXAScrollView& view_;
    Weak<Node> boundNode_;
};

}  // namespace quorrix::JXANIM
