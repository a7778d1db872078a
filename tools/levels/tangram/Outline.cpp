/*
 * Measures, moves and randomly cuts polygons on a whole-number grid. The constructor brings any
 * list of points into one normal form, counter-clockwise from a fixed corner, and area, notches
 * and comparisons depend on that form. A cut walks from the border through the inside, one grid
 * step at a time, until it meets the border again; leftOf then joins it with each side of the ring
 * to make the two halves.
 */
#include "levels/tangram/Outline.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/base/Geometry.h"
#include "levels/Chance.h"

namespace quorrix::levels {
namespace {

// Counter-clockwise in steps of 45 degrees, so that adding to the index turns: heading 7 bent by 2
// gives 9 % 8 = 1.
constexpr std::array<GridPoint, 8> kHeadings{{{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
/// In eighths of a full turn. A sharper bend would leave a needle.
constexpr std::array<int, 4> kBends{1, 2, 6, 7};
constexpr int kShortestLeg = 2;
constexpr int kLongestLeg = 4;

// Positive if `b` turns left from `a`, negative if it turns right, zero if they are parallel.
int cross(GridPoint a, GridPoint b) { return a.x * b.y - a.y * b.x; }
int sign(int value) { return (value > 0) - (value < 0); }
Vec2 toVec(GridPoint point) { return Vec2(point.x, point.y); }

// `from` and `to` must differ, or the share divides by zero. Clamping it makes the nearer end
// count for points beside the edge.
float distanceToEdge(Vec2 point, Vec2 from, Vec2 to) {
    const float share = glm::dot(point - from, to - from) / glm::dot(to - from, to - from);
    return glm::distance(point, glm::mix(from, to, std::clamp(share, 0.f, 1.f)));
}

bool has(const std::vector<GridPoint>& points, GridPoint point) {
    return std::find(points.begin(), points.end(), point) != points.end();
}

// Two diagonals of one cell cross without sharing a grid point. A step from (0,0) to (1,1) is thus
// refused once the path holds both (0,1) and (1,0), even if it did not go straight from one to the
// other.
bool crossesItself(const std::vector<GridPoint>& path, GridPoint next) {
    const GridPoint last = path.back();
    const bool slanted = next.x != last.x && next.y != last.y;
    return has(path, next) || (slanted && has(path, {last.x, next.y}) && has(path, {next.x, last.y}));
}

/// The part that lies to the left of a cut: the cut itself, then the ring from the cut's end round to its start.
Outline leftOf(std::vector<GridPoint> cut, std::vector<GridPoint> ring) {
    // Both ends of the cut must be on the ring, and differ. In a 2 by 2 square cut upwards from
    // (1,0) to (1,2), the ring adds (0,2), (0,1) and (0,0), which closes the left half.
    std::rotate(ring.begin(), std::find(ring.begin(), ring.end(), cut.back()), ring.end());
    const auto start = std::find(ring.begin(), ring.end(), cut.front());
    cut.insert(cut.end(), ring.begin() + 1, start);
    return Outline(cut);
}

}  // namespace

// Neighbouring points must differ: a point given twice in a row has a cross product of zero at
// both copies, and its corner would vanish.
Outline::Outline(const std::vector<GridPoint>& points) {
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const GridPoint before = points[(i + count - 1) % count], after = points[(i + 1) % count];
        if (cross(points[i] - before, after - points[i]) != 0) corners_.push_back(points[i]);
    }
    if (area() < 0) std::reverse(corners_.begin(), corners_.end());
    std::rotate(corners_.begin(), std::min_element(corners_.begin(), corners_.end()), corners_.end());
}

// The shoelace sum stays in whole numbers until the end. It is negative for clockwise corners, by
// which the constructor knows when to reverse them.
float Outline::area() const {
    int twice = 0;
    for (std::size_t i = 0; i < corners_.size(); ++i) twice += cross(corner(i), corner(i + 1));
    return float(twice) / 2;
}

float Outline::perimeter() const {
    float length = 0;
    for (std::size_t i = 0; i < corners_.size(); ++i) length += glm::length(toVec(corner(i + 1) - corner(i)));
    return length;
}

GridPoint Outline::lowerLeft() const {
    GridPoint low = corners_.front();
    for (const auto [x, y] : corners_) low = {std::min(low.x, x), std::min(low.y, y)};
    return low;
}

GridPoint Outline::extent() const {
    GridPoint high = corners_.front();
    for (const auto [x, y] : corners_) high = {std::max(high.x, x), std::max(high.y, y)};
    return high - lowerLeft();
}

int Outline::notchCount() const {
    int count = 0;
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        // The corners run counter-clockwise, so a right turn points inwards.
        count += cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i + 1)) < 0;
    }
    return count;
}

int Outline::slantedEdgeCount() const {
    int count = 0;
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        const GridPoint edge = corner(i + 1) - corner(i);
        count += edge.x != 0 && edge.y != 0;
    }
    return count;
}

float Outline::narrowest() const {
    float least = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        // Leaves out the two edges that end in corner i, whose distance is zero. Distances across
        // the outside count as well, so a thin slot is as narrow as a thin neck.
        for (std::size_t edge = i + 1; edge + 1 < i + corners_.size(); ++edge) {
            least = std::min(least, distanceToEdge(toVec(corner(i)), toVec(corner(edge)), toVec(corner(edge + 1))));
        }
    }
    return least;
}

// A shift changes neither the direction nor which corner comes first, so the corners need no new
// normalising.
Outline Outline::movedBy(GridPoint offset) const {
    Outline moved = *this;
    for (GridPoint& point : moved.corners_) point = point + offset;
    return moved;
}

Outline Outline::oriented(int orientation) const {
    std::vector<GridPoint> points = corners_;
    for (GridPoint& point : points) {
        // The upper four orientations mirror first and then turn: number 5 takes (2,1) to (-2,1)
        // and on to (-1,-2). Mirroring reverses the direction, which the constructor puts right.
        if (orientation >= kOrientations / 2) point.x = -point.x;
        for (int turn = 0; turn < orientation % 4; ++turn) point = {-point.y, point.x};
    }
    return Outline(points);
}

std::vector<GridPoint> Outline::ring() const {
    std::vector<GridPoint> points;
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        const GridPoint end = corner(i + 1);
        const GridPoint step{sign(end.x - corner(i).x), sign(end.y - corner(i).y)};
        // Ends only because edges run at multiples of 45 degrees; any other slope would step past
        // `end`. Each edge leaves its end to the next one, so no corner is listed twice.
        for (GridPoint point = corner(i); point != end; point = point + step) points.push_back(point);
    }
    return points;
}

// The middle speaks for the whole step, because an edge that crosses a step between its ends does
// so there.
bool Outline::encloses(GridPoint from, GridPoint to) const {
    // In half cells, where the middle of the step is a whole point.
    const GridPoint middle = from + to;
    bool inside = false;
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        const GridPoint a = corner(i) + corner(i) - middle, b = corner(i + 1) + corner(i + 1) - middle;
        const bool onEdge = cross(a, b) == 0 && a.x * b.x + a.y * b.y <= 0;
        if (onEdge) return false;
        // Counts the edges that cross a ray to the right of the middle; an odd number means
        // inside. Treating height zero as below makes a corner on the ray count properly.
        if ((a.y > 0) != (b.y > 0) && (cross(a, b) > 0) == (b.y > 0)) inside = !inside;
    }
    return inside;
}

std::optional<std::array<Outline, 2>> Outline::cutAtRandom(Random& random, int bends) const {
    const std::vector<GridPoint> border = ring();
    // Cuts that meet in corners make calmer pictures than cuts that start just anywhere.
    std::vector<GridPoint> cut{anyOf(random.between(0, 2) == 0 ? corners_ : border, random)};
    int heading = random.between(0, int(kHeadings.size()) - 1);
    int stepsToBend = random.between(kShortestLeg, kLongestLeg);
    do {
        // With 2 steps to the bend, two steps are taken and the third goes the new way. That step
        // belongs to the new leg, hence the 1 taken off. Once the bends are used up, the count
        // falls below zero and the cut runs straight on.
        if (stepsToBend-- == 0 && bends-- > 0) {
            heading = (heading + anyOf(kBends, random)) % int(kHeadings.size());
            stepsToBend = random.between(kShortestLeg, kLongestLeg) - 1;
        }
        const GridPoint next = cut.back() + kHeadings[heading];
        if (!encloses(cut.back(), next) || crossesItself(cut, next)) return std::nullopt;
        cut.push_back(next);
    } while (!has(border, cut.back()));
    // The left of the reversed cut is the right of the cut.
    return std::array{leftOf(cut, border), leftOf({cut.rbegin(), cut.rend()}, border)};
}

}  // namespace quorrix::levels
