#include "scene/physics/Shapes.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "scene/physics/Limits.h"

namespace quorrix::JXANIM::physics {
namespace {

using Points = std::vector<b2Vec2>;

constexpr float kLengthForNone = 0.01f;
constexpr std::size_t kFewestCorners = 3;
/// Box2D finds the inertia about the centre by subtracting from the inertia about the body's origin. For a small shape
/// far from the origin, less than this share is left, and that is mostly rounding.
constexpr float kLeastInertiaShare = 1e-5f;

float orSmall(float length) { return length <= 0 ? kLengthForNone : length; }
bool isUsable(float length) { return length >= kMinLength && length <= kMaxLength; }

bool areNearBody(const Points& points) {
    return std::ranges::all_of(points, [](const b2Vec2& point) { return isWithin(point, kMaxLength); });
}

/// Twice the area of the triangle; positive when the way from `a` over `b` to `c` turns left.
double turn(const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
    return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

/// Counter-clockwise: the lower side from left to right, then the upper side back.
Points convexHull(Points points) {
    std::ranges::sort(points, {}, [](const b2Vec2& point) { return std::pair(point.x, point.y); });
    Points hull;
    for (int sides = 0; sides < 2; ++sides) {
        Points side;
        for (const b2Vec2& point : points) {
            while (side.size() >= 2 && turn(side[side.size() - 2], side.back(), point) <= 0) side.pop_back();
            side.push_back(point);
        }
        hull.insert(hull.end(), side.begin(), side.end() - 1);
        std::ranges::reverse(points);
    }
    return hull;
}

/// Box2D computes the hull again in single precision, which fails where corners are nearly in line.
void dropFlatCorners(Points& hull) {
    for (std::size_t i = 0; i < hull.size() && hull.size() >= kFewestCorners;) {
        const b2Vec2 before = hull[(i + hull.size() - 1) % hull.size()];
        const b2Vec2 after = hull[(i + 1) % hull.size()];
        if (turn(before, hull[i], after) > b2_linearSlop * b2Distance(before, after)) {
            ++i;
        } else {
            hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(std::exchange(i, 0)));
        }
    }
}

bool hasSoundInertia(const b2Shape& shape) {
    b2MassData mass{};
    shape.ComputeMass(&mass, 1);
    return mass.I - mass.mass * mass.center.LengthSquared() > mass.I * kLeastInertiaShare;
}

}  // namespace

std::unique_ptr<b2Shape> makeBox(Size size) {
    const Size sides{orSmall(size.width), orSmall(size.height)};
    if (!isUsable(sides.width) || !isUsable(sides.height)) return nullptr;
    auto box = std::make_unique<b2PolygonShape>();
    box->SetAsBox(sides.width / 2, sides.height / 2);
    return box;
}

std::unique_ptr<b2Shape> makeCircle(float radius) {
    auto circle = std::make_unique<b2CircleShape>();
    circle->m_radius = orSmall(radius);
    return isUsable(circle->m_radius) ? std::move(circle) : nullptr;
}

std::unique_ptr<b2Shape> makePolygon(Points points) {
    if (points.size() < kFewestCorners || points.size() > b2_maxPolygonVertices || !areNearBody(points)) return nullptr;
    Points hull = convexHull(std::move(points));
    dropFlatCorners(hull);
    if (hull.size() < kFewestCorners) return nullptr;

    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(hull.data(), static_cast<int>(hull.size()));
    return hasSoundInertia(*polygon) ? std::move(polygon) : nullptr;
}

std::unique_ptr<b2Shape> makeChain(const Points& points) {
    const auto areTooClose = [](const b2Vec2& a, const b2Vec2& b) { return b2Distance(a, b) < 2 * b2_linearSlop; };
    if (points.size() < 2 || !areNearBody(points)) return nullptr;
    if (std::ranges::adjacent_find(points, areTooClose) != points.end()) return nullptr;

    // A link only stops what comes from its right, so the chain runs there and back.
    Points path = points;
    path.insert(path.end(), points.rbegin() + 1, points.rend());
    auto chain = std::make_unique<b2ChainShape>();
    chain->CreateChain(path.data(), static_cast<int>(path.size()), points[1], points[1]);
    return chain;
}

}  // namespace quorrix::JXANIM::physics
