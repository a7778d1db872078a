// The operations of JXAUtils that walk from a node up to the root.

#include <cmath>

#include "engine/nodes/Node.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/JXAUtils.h"
#include "scene/values/JXAValue.h"
#include "scene/widgets/scroll/JXAScrollView.h"

namespace quorrix::JXANIM {
namespace {

// Applies `step` to `node` itself first and then to each parent, ending before `stop`, which is
// left out. With a null `stop`, or one that is not on the chain, the walk runs to the root; a null
// `node` gives back `value` unchanged. Scales of 2 and 3 below `stop` fold from 1 to 6.
template <typename Value, typename Step>
Value foldChain(const Node* node, const Node* stop, Value value, Step step) {
    for (; node && node != stop; node = node->getParent()) value = step(value, *node);
    return value;
}

// Walks the records instead, passing over those without an engine node. With no `stop` it goes on
// above the topmost node found, so that engine ancestors outside the scene count too.
template <typename Value, typename Step>
Value foldChain(const JXANodeData* record, const JXANodeData* stop, Value value, Step step) {
    const Node* topmost = nullptr;
    for (; record && record != stop; record = record->parent()) {
        if (!record->node()) continue;
        topmost = record->node();
        value = step(value, *topmost);
    }
    // Goes on from the parent, because the topmost node has already been folded in.
    return stop || !topmost ? value : foldChain(topmost->getParent(), nullptr, value, step);
}

float timesScaleX(float product, const Node& node) { return product * node.getScaleX(); }
float timesScaleY(float product, const Node& node) { return product * node.getScaleY(); }
float plusRotation(float sum, const Node& node) { return sum + node.getRotation(); }
// The walk goes upwards, so each parent's matrix must multiply from the left: the child's
// transform then acts on a point first.
Mat4 intoParent(const Mat4& transform, const Node& node) { return node.getNodeToParentTransform() * transform; }

}  // namespace

float JXAUtils::getParentScaleX(const Node* node, const Node* stop) { return foldChain(node, stop, 1.f, timesScaleX); }

float JXAUtils::getParentScaleY(const Node* node, const Node* stop) { return foldChain(node, stop, 1.f, timesScaleY); }

float JXAUtils::getParentRotation(const Node* node, const Node* stop) {
    return foldChain(node, stop, 0.f, plusRotation);
}

float JXAUtils::getParentScaleX(const JXANodeData* record, const JXANodeData* stop) {
    return foldChain(record, stop, 1.f, timesScaleX);
}

float JXAUtils::getParentScaleY(const JXANodeData* record, const JXANodeData* stop) {
    return foldChain(record, stop, 1.f, timesScaleY);
}

float JXAUtils::getParentRotation(const JXANodeData* record, const JXANodeData* stop) {
    return foldChain(record, stop, 0.f, plusRotation);
}

// A record counts as its own ancestor. A null `ancestor` gives false, since the walk then ends on
// null.
bool JXAUtils::isParentNode(const JXANodeData* record, const JXANodeData* ancestor) {
    while (record && record != ancestor) record = record->parent();
    return record != nullptr;
}

Mat4 JXAUtils::getNodeToWorldTransform(const JXANodeData* record) {
    return foldChain(record, nullptr, Mat4{1}, intoParent);
}

Mat4 JXAUtils::getWorldToNodeTransform(const JXANodeData* record) {
    // A z scale of 0 changes nothing on screen, and must not make the matrix singular.
    Mat4 world = getNodeToWorldTransform(record);
    // This is the matrix's third column, where the z axis lands.
    if (world[2] == Vec4{0}) world[2].z = 1;
    // A scale of 0 in x or y makes the determinant 0, which has no inverse; the zero matrix is
    // returned then, and also for an infinite or NaN determinant.
    return std::isnormal(glm::determinant(world)) ? glm::inverse(world) : Mat4{0};
}

Vec2 JXAUtils::convertToWorldSpace(const JXANodeData* record, Vec2 point) {
    return transformPoint(getNodeToWorldTransform(record), point);
}

Vec2 JXAUtils::convertToNodeSpace(const JXANodeData* record, Vec2 point) {
    return transformPoint(getWorldToNodeTransform(record), point);
}

// Takes a point relative to the anchor: with an anchor at (50, 20), the point (0, 0) is converted
// as (50, 20).
Vec2 JXAUtils::convertToWorldSpaceAR(const JXANodeData* record, Vec2 point) {
    const Node* node = record ? record->node() : nullptr;
    return convertToWorldSpace(record, node ? point + node->getAnchorPointInPoints() : point);
}

float JXAUtils::getParentOpcity(const JXANodeData* record) {
    float product = 1;
    // Steps up before reading, so the record's own opacity is left out. Parents at 51 and 102 give
    // 0.2 * 0.4 = 0.08.
    while (record && (record = record->parent())) {
        if (const JXAValue* opacity = record->attribute(Attr::Opacity)) product *= opacity->intValue() / 255.f;
    }
    return product;
}

// The node's own visibility is not looked at.
bool JXAUtils::isParentVisibled(const Node* node) {
    return !node || !node->getParent() || node->getParent()->isVisibleInTree();
}

bool JXAUtils::isTouchedOutsideOfControlls(const Node* node, Vec2 worldPoint) {
    while (node && (node = node->getParent())) {
        // One scroll view above the node that misses the point is enough, even when another
        // contains it.
        if (dynamic_cast<const JXAScrollView*>(node) && !node->containsWorldPoint(worldPoint)) return true;
    }
    return false;
}

}  // namespace quorrix::JXANIM
