/*
 * Turns a piece's corners, kept in cells, into what is drawn and into what hit and overlap tests
 * work on. A redraw scales the corners to local positions and cuts the outline into triangles for
 * two stacked sprites. The tests cut the same corners afresh on each call, so they follow a
 * changed corner at once, while the picture waits for a redraw. The grid position is likewise
 * separate from the node: map tests read the former, world tests go through the latter.
 */
#include "games/levels/tangram/JPPolygon.h"

#include <algorithm>
#include <utility>

#include "engine/base/Text.h"
#include "engine/draw/TextureCache.h"
#include "games/levels/tangram/geometry/Inset.h"
#include "games/levels/tangram/geometry/SeparatingAxes.h"
#include "games/levels/tangram/geometry/Triangulate.h"

namespace quorrix {
namespace {

namespace collide = polygon_collide_calc;

constexpr float kBoardMiddle = JPPolygon::kBoardCells / 2.f;
constexpr std::uint8_t kShadowOpacity = 50;
constexpr Color3B kRimShade = rgb(0xa8a8b8);
constexpr float kRimWidth = 1;
constexpr float kLipHeight = 2;

Texture* loadRepeatingTexture(int type) {
    Texture* texture = TextureCache::instance().load(concat(type, ".png"));
    if (!texture) return nullptr;
    texture->setFilter(Texture::Filter::Linear);
    texture->setWrap(Texture::Wrap::Repeat);
    return texture;
}

std::vector<Vec2> trianglesOf(std::span<const Vec2> contour) {
    std::vector<Vec2> corners;
    Triangulate::Process(contour, corners);
    return corners;
}

// The corners go round the box from its lower left, so that they form a contour that does not
// cross itself.
std::vector<Vec2> cornersOf(const Rect& box) {
    return {box.origin, {box.maxX(), box.minY()}, {box.maxX(), box.maxY()}, {box.minX(), box.maxY()}};
}

/// The piece's triangles in map positions, each a little smaller, because `sat` counts touching as overlapping.
/// Each shrinks once: a triangle that shrank again for every test would let a corner slip under its neighbour.
std::vector<collide::polygon> collisionShapes(const JPPolygon& piece) {
    std::vector<t_points> triangles;
    piece.getTriangels(triangles);
    std::vector<collide::polygon> shapes;
    for (t_points& triangle : triangles) {
        makeTriangeSmaller(triangle);
        // Corners alone would compare both pieces at their solutions; only map positions include
        // where each one has been moved.
        for (Vec2& corner : triangle) corner = piece.convertMapGridPos(corner);
        const auto [a, b, c] = triangle;
        shapes.push_back(collide::Polygon(3, a.x, a.y, b.x, b.y, c.x, c.y));
    }
    return shapes;
}

}  // namespace

Ptr<JPPolygon> JPPolygon::create(int type, std::vector<Vec2> corners, bool shadow) {
    return make<JPPolygon>(type, std::move(corners), shadow);
}

JPPolygon::JPPolygon(int type, std::vector<Vec2> corners, bool shadow)
    : type_(type), points_(std::move(corners)), shadow_(shadow) {
    Texture* texture = loadRepeatingTexture(type);
    // This is (0 * 24 - 120, 10 * 24 - 120) = (-120, 120). Both sprites get the same point, so the
    // pattern runs on unbroken from rim to face.
    const Vec2 topLeft = toPhysicalPoint({0, kBoardCells});
    node_->setTexture(texture, topLeft);
    node_->setColor(shadow ? kBlack : kRimShade);
    if (shadow) node_->setOpacity(kShadowOpacity);
    face_->setTexture(texture, topLeft);
    node_->addChild(face_);
    updatePoints();
}

JPPolygon::~JPPolygon() { node_->removeFromParent(); }

void JPPolygon::setPoints(const std::vector<Vec2>& corners, bool redraw) {
    points_ = corners;
    if (redraw) updatePoints();
}

bool JPPolygon::replacePoint(Vec2 from, Vec2 to) {
    // The search has to come first: `std::replace` reports nothing, and afterwards `from` is gone.
    const bool found = std::find(points_.begin(), points_.end(), from) != points_.end();
    std::replace(points_.begin(), points_.end(), from, to);
    return found;
}

void JPPolygon::enumerateAllPoints(const std::function<void(Vec2)>& callback) const {
    for (const Vec2 corner : points_) callback(corner);
}

void JPPolygon::updatePoints() {
    std::vector<Vec2> outline(points_.size());
    std::transform(points_.begin(), points_.end(), outline.begin(), toPhysicalPoint);
    drawSolidPoly(outline);
}

void JPPolygon::drawSolidPoly(std::span<const Vec2> outline) {
    // A shadow takes its box from `points_` and ignores the outline. Its `face_` never gets
    // triangles.
    if (shadow_) {
        node_->setTriangles(trianglesOf(cornersOf(getBoundBox())));
        return;
    }
    std::vector<Vec2> whole, face;
    // A shape may be too small to leave a face once the rim is taken off. The face then covers the
    // whole shape and no rim shows.
    const bool hasRim =
        Triangulate::Process(outline, whole) && Triangulate::Process(inset(outline, kRimWidth, kLipHeight), face);
    node_->setTriangles(whole);
    face_->setTriangles(hasRim ? face : whole);
}

void JPPolygon::updateNodePosition() { node_->setPosition(gridPosition_ * kCellSize); }

// Corner (3, 5) becomes (72 - 120, 120 - 120) = (-48, 0).
Vec2 JPPolygon::toPhysicalPoint(Vec2 corner) { return corner * kCellSize - kBoardSize / 2; }

// With grid position (2, 0), corner (3, 5) lands on (2 - 5 + 3, 0 - 5 + 5) = (0, 0), the middle of
// the board.
Vec2 JPPolygon::convertMapGridPos(Vec2 corner) const { return gridPosition_ - kBoardMiddle + corner; }

Rect JPPolygon::getBoundBox() const {
    // Shadows are created without corners and reach this from the constructor, where `front()`
    // would have nothing to return.
    if (points_.empty()) return {};
    Vec2 low = points_.front(), high{};
    for (const Vec2 corner : points_) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    // Corners between (2, 1) and (5, 3) give a box of 72 by 48 points with its origin at (-72,
    // -96).
    const Vec2 extent = (high - low) * kCellSize;
    return {toPhysicalPoint(low), {extent.x, extent.y}};
}

void JPPolygon::getTriangels(std::vector<t_points>& triangles) const {
    const std::vector<Vec2> corners = trianglesOf(points_);
    for (std::size_t i = 0; i < corners.size(); i += 3)
        triangles.push_back({corners[i], corners[i + 1], corners[i + 2]});
}

bool JPPolygon::loopTriangles(const std::function<bool(Vec2, Vec2, Vec2)>& callback) const {
    std::vector<t_points> triangles;
    getTriangels(triangles);
    return std::any_of(triangles.begin(), triangles.end(),
                       [&](const t_points& t) { return callback(t[0], t[1], t[2]); });
}

bool JPPolygon::containPoint(Vec2 point, bool inWorld) const {
    return loopTriangles([&](Vec2 a, Vec2 b, Vec2 c) {
        return triangleContaintPoint({a, b, c}, point, inWorld, false);
    });
}

bool JPPolygon::triangleContaintPoint(const t_points& triangle, Vec2 point, bool inWorld, bool inclusive) const {
    const auto placed = [&](Vec2 corner) {
        return vec2to3(inWorld ? node_->convertToWorldSpace(toPhysicalPoint(corner)) : convertMapGridPos(corner));
    };
    // The point is inside when, for each edge, it lies on the same side as the corner opposite.
    const Vec3 p0 = placed(triangle[0]), p1 = placed(triangle[1]), p2 = placed(triangle[2]), q = vec2to3(point);
    return SameSide(p0, p1, p2, q, inclusive) && SameSide(p1, p2, p0, q, inclusive) &&
           SameSide(p2, p0, p1, q, inclusive);
}

void JPPolygon::getContainPoints(std::vector<Vec2>& points) const {
    // The corners are added on their own because the test below counts them as outside.
    for (const Vec2 corner : points_) points.push_back(convertMapGridPos(corner));
    for (int row = 0; row < kBoardCells; ++row) {
        for (int column = 0; column < kBoardCells; ++column) {
            const Vec2 point = convertMapGridPos(Vec2(column, row));
            if (containPoint(point, false)) points.push_back(point);
        }
    }
}

// The separating axis test holds for convex shapes only, and a piece may be concave, so the pieces
// are compared triangle by triangle. One shared overlap is enough.
bool JPPolygon::isCollidedWithOther(const JPPolygon& other) const {
    const std::vector<collide::polygon> theirs = collisionShapes(other);
    for (const collide::polygon& mine : collisionShapes(*this)) {
        const auto meetsMine = [&](const collide::polygon& shape) { return collide::sat(mine, shape); };
        if (std::any_of(theirs.begin(), theirs.end(), meetsMine)) return true;
    }
    return false;
}

}  // namespace quorrix
