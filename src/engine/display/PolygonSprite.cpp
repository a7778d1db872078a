/*
 * Turns a list of triangles into textured vertices and smooths the slanted parts of their outline.
 * Setting the triangles finds the outer slanted edges and stores them; draw then rebuilds the
 * vertices from the corners and adds a thin quad along each stored edge. Corners and rim share one
 * texture mapping, so the rim continues the picture.
 */
#include "engine/display/PolygonSprite.h"

#include "engine/draw/Renderer.h"

namespace quorrix {
namespace {

/// The corner that follows this one in its triangle.
std::size_t nextCorner(std::size_t corner) { return corner % 3 == 2 ? corner - 2 : corner + 1; }

// Counts the edge in both directions, since two neighbours may run along it opposite ways. Corners
// are compared exactly, so nearly equal ones count as different edges.
int trianglesWithEdge(std::span<const Vec2> corners, Vec2 from, Vec2 to) {
    int count = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 next = corners[nextCorner(i)];
        count += (corners[i] == from && next == to) || (corners[i] == to && next == from);
    }
    return count;
}

}  // namespace

void PolygonSprite::setTexture(Texture* texture, Vec2 topLeft) {
    setVisibleProperty(texture_, Ptr<Texture>(texture));
    setVisibleProperty(topLeft_, topLeft);
}

void PolygonSprite::setTriangles(std::span<const Vec2> corners) {
    // Drops an unfinished last triangle: seven corners keep six. nextCorner relies on this, or it
    // would step past the end.
    corners = corners.first(corners.size() - corners.size() % 3);
    if (setVisibleProperty(corners_, {corners.begin(), corners.end()})) findSlantedOutline();
}

void PolygonSprite::findSlantedOutline() {
    slantedOutline_.clear();
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        const Vec2 from = corners_[i];
        const Vec2 to = corners_[nextCorner(i)];
        // Level and upright edges get no rim, nor do edges that a second triangle shares, as those
        // lie inside the shape.
        if (from.x == to.x || from.y == to.y || trianglesWithEdge(corners_, from, to) > 1) continue;
        // The third corner tells which side is inside. From (0, 0) to (3, 4) the normal is (0.8,
        // -0.6); with the third corner at (3, 0) the dot product is 2.4, so it is turned to (-0.8,
        // 0.6).
        const Vec2 normal = glm::normalize(Vec2{to.y - from.y, from.x - to.x});
        const Vec2 inward = corners_[nextCorner(nextCorner(i))] - from;
        slantedOutline_.push_back({from, to, glm::dot(normal, inward) > 0 ? -normal : normal});
    }
}

Vertex PolygonSprite::vertexAt(Vec2 position, std::uint8_t alpha) const {
    const Vec2 fromTopLeft{position.x - topLeft_.x, topLeft_.y - position.y};
    return {position, texture_ ? fromTopLeft / texture_->size().vec() : Vec2{}, withAlpha(kWhite, alpha)};
}

void PolygonSprite::draw(Renderer& renderer, const Mat4& world) {
    const float pixelsPerUnit = renderer.pixelsPerUnit(world);
    // Written as a negation so that NaN is turned away too; the rim divides by this value.
    if (!(pixelsPerUnit > 0)) return;
    vertices_.clear();
    for (const Vec2 corner : corners_) vertices_.push_back(vertexAt(corner, 255));
    // A rim one pixel wide, fading outwards, hides the stairs.
    for (const auto& [from, to, outward] : slantedOutline_) {
        for (const Vec2 corner : kQuadCorners) {
            // At 2 pixels a unit the rim is half a unit wide, so it stays one pixel on screen at
            // any zoom.
            const Vec2 position = glm::mix(from, to, corner.x) + outward * (corner.y / pixelsPerUnit);
            vertices_.push_back(vertexAt(position, corner.y == 0 ? 255 : 0));
        }
    }
    renderer.drawTriangles(material(texture_), world, vertices_, tint());
}

}  // namespace quorrix
