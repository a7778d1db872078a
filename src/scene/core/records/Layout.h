#pragma once

#include "engine/base/Geometry.h"

namespace quorrix::JXANIM {

/// How a node follows its parent along one axis; low is left or bottom.
struct AxisRule {
    bool lowPin = false;
    bool scale = false;
    bool highPin = false;
};

/// A node's geometry as it was authored, and how it follows a parent of another size.
struct LayoutRule {
    Vec2 referencePosition{};
    Size referenceSize;
    Size referenceParentSize;
    AxisRule x;
    AxisRule y;
};

/// A node's two edges along one axis, in its parent's space.
struct Edges {
    float low = 0;
    float high = 0;
};

/// Where the edges go when the parent's extent changes from `oldParent` to `newParent`.
Edges calculate_new_postions(Edges edges, float oldParent, float newParent, float anchor, AxisRule rule);

}  // namespace quorrix::JXANIM
