/*
 * Keeps a node's placement and derives the matrices between node, parent and world space. Setters
 * only mark the cached matrix stale, and getNodeToParentTransform rebuilds it when it is next
 * needed. World matrices are not cached: each conversion multiplies its way up the parents.
 */
#include <cmath>

#include "engine/nodes/Node.h"

namespace quorrix {
namespace {

// The answer of convertToNodeSpace when there is no inverse, so far out that containsWorldPoint
// fails for content of ordinary size.
constexpr Vec2 kNowhere{-1e9f, -1e9f};

}  // namespace

// The mark is or-ed in, so that setting an equal value does not clear one left by an earlier
// change.
void Node::changeGeometry(Vec3& field, const Vec3& value) { transformStale_ |= setVisibleProperty(field, value); }

void Node::setPosition3D(const Vec3& position) { changeGeometry(position_, position); }

void Node::setScale3D(const Vec3& scale) { changeGeometry(scale_, scale); }

void Node::setRotation3D(const Vec3& degrees) { changeGeometry(rotation_, degrees); }

void Node::setSkew(Vec2 degrees) { transformStale_ |= setVisibleProperty(skew_, degrees); }

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    transformStale_ |= setVisibleProperty(ignoresAnchor_, ignore);
}

// Anchor and size need no stale mark, as they reach the matrix only through the pivot.
void Node::setAnchorPoint(Vec2 anchor) { setVisibleProperty(anchor_, anchor); }

void Node::setContentSize(const Size& size) { setVisibleProperty(contentSize_, size); }

Vec2 Node::getAnchorPointInPoints() const { return anchor_ * getContentSize().vec(); }

Rect Node::getBoundingBox() const { return transformRect(getNodeToParentTransform(), {Vec2{0}, getContentSize()}); }

bool Node::containsWorldPoint(Vec2 point) const {
    return Rect(Vec2{0}, getContentSize()).contains(convertToNodeSpace(point));
}

const Mat4& Node::getNodeToParentTransform() const {
    // The pivot is compared, not flagged: a subclass may only find out its size when it is asked for it.
    const Vec2 pivot = getAnchorPointInPoints();
    if (transformStale_ || pivot != transformPivot_) {
        transformStale_ = false;
        // Must be stored before computeTransform runs, which reads it.
        transformPivot_ = pivot;
        transform_ = computeTransform();
    }
    return transform_;
}

Mat4 Node::computeTransform() const {
    Mat4 matrix = rotationMatrix(rotation_);
    // Scaling the columns applies the scale along the node's own axes, before the rotation.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale_[axis];
    if (skew_ != Vec2{0}) {
        // Kept because the next line changes the x axis, and both skews must start from the
        // unskewed axes.
        const Vec4 xAxis = matrix[0];
        matrix[0] += matrix[1] * std::tan(glm::radians(skew_.y));
        matrix[1] += xAxis * std::tan(glm::radians(skew_.x));
    }
    // Puts the pivot on position_. With size 100 by 40, anchor 0.5, scale 2 and position (200,
    // 100), the pivot is (50, 20), the shift (-100, -40) and the node's origin lands on (100, 60).
    // When the anchor is ignored, the pivot is added back and the origin lands on (150, 80).
    Vec4 toOrigin = -(matrix[0] * transformPivot_.x + matrix[1] * transformPivot_.y);
    if (ignoresAnchor_) toOrigin += Vec4(transformPivot_, 0, 0);
    matrix[3] = Vec4(position_, 1) + toOrigin;
    return matrix;
}

Mat4 Node::getNodeToWorldTransform() const {
    Mat4 world = getNodeToParentTransform();
    for (const Node* link = parent_; link; link = link->parent_) world = link->getNodeToParentTransform() * world;
    return world;
}

Vec2 Node::convertToWorldSpace(Vec2 point) const { return transformPoint(getNodeToWorldTransform(), point); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    // Only the plane is inverted: a z scale of 0 makes the full matrix singular and changes nothing on screen.
    const Mat4 world = getNodeToWorldTransform();
    const glm::mat2 linear{Vec2(world[0]), Vec2(world[1])};
    // Refuses infinite, NaN and vanishingly small determinants as well as 0.
    if (!std::isnormal(glm::determinant(linear))) return kNowhere;
    return glm::inverse(linear) * (worldPoint - Vec2(world[3]));
}

}  // namespace quorrix
