#pragma once

#include <array>
#include <compare>
#include <optional>
#include <vector>

#include "engine/base/Random.h"

namespace quorrix::levels {

struct GridPoint {
    int x = 0;
    int y = 0;

    GridPoint operator+(GridPoint other) const { return {x + other.x, y + other.y}; }
    GridPoint operator-(GridPoint other) const { return {x - other.x, y - other.y}; }
    auto operator<=>(const GridPoint&) const = default;
};

/// A simple polygon with whole corners and edges at multiples of 45 degrees.
class Outline {
public:
    /// The points may run either way round, and may include some at which the outline goes straight on.
    explicit Outline(const std::vector<GridPoint>& points);

    /// Counter-clockwise from the lowest of the leftmost, so that equal outlines have equal corners.
    const std::vector<GridPoint>& corners() const { return corners_; }
    auto operator<=>(const Outline&) const = default;

    float area() const;
    float perimeter() const;
    GridPoint lowerLeft() const;
    /// The width and height of the box around it.
    GridPoint extent() const;
    /// The corners that point inwards.
    int notchCount() const;
    int slantedEdgeCount() const;
    /// The least distance from a corner to an edge that does not end in it.
    float narrowest() const;

    Outline movedBy(GridPoint offset) const;
    /// One of the eight ways to turn and mirror it about the origin.
    Outline oriented(int orientation) const;
    static constexpr int kOrientations = 8;

    /// Cuts from a random point of the outline along a line with at most `bends` bends. Nothing if the cut runs into
    /// itself or meets the outline between two grid points.
    std::optional<std::array<Outline, 2>> cutAtRandom(Random& random, int bends) const;

private:
    GridPoint corner(std::size_t index) const { return corners_[index % corners_.size()]; }
    /// Every grid point on the outline, in order.
    std::vector<GridPoint> ring() const;
    /// Whether the step between two neighbouring grid points leads through the inside.
    bool encloses(GridPoint from, GridPoint to) const;

    std::vector<GridPoint> corners_;
};

}  // namespace quorrix::levels
