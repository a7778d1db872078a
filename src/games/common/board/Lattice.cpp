/*
 * Maps cells to scene positions and back, and sorts them into lines, for square and hexagonal
 * boards. The base class holds a full rectangle of cells and leaves it to the virtual `contains`
 * which of them the board has. Positions are relative to the board's middle, with y pointing up
 * while rows count down.
 */
#include "games/common/board/Lattice.h"

#include <cstdlib>

#include "engine/base/Numbers.h"

namespace quorrix {
namespace {

constexpr Cell kSquareSides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
constexpr Cell kSquareSurroundings[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
// Each row lies half a column further left, so the lower neighbours are {0, 1} and {1, 1}; {-1, 1}
// would be one and a half columns away.
constexpr Cell kHexSides[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}, {-1, -1}};
constexpr Cell kHexSurroundings[] = {{-1, -1}, {0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}, {1, 1}};

/// Equal for the cells of one line.
int lineIndex(LineDirection direction, Cell cell) {
    switch (direction) {
    case LineDirection::Row: return cell.row;
    case LineDirection::Column: return cell.column;
    case LineDirection::Diagonal: break;
    }
    // One step down and one to the right keeps the difference: {1, 0} and {2, 1} both give 1.
    return cell.column - cell.row;
}

/// Short, so that adding cells never overflows, however far away the finger is.
int truncate(float value) { return saturate<int16_t>(value); }

/// Which stripe of the given pitch a distance falls in; the one before the first is -1.
int stripeAt(float distance, float pitch) { return truncate((distance >= 0 ? distance : distance - pitch) / pitch); }

}  // namespace

Lattice::Lattice(int width, int height) : width_(width), height_(height) {
    // Row by row, so a cell's index is row * width + column, which `Board` relies on.
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) cells_.push_back({column, row});
    }
}

bool Lattice::contains(Cell cell) const {
    return cell.column >= 0 && cell.column < width_ && cell.row >= 0 && cell.row < height_;
}

Lattice::Line Lattice::lineThrough(LineDirection direction, Cell cell) const {
    Line line;
    for (const Cell other : cells_) {
        if (contains(other) && lineIndex(direction, other) == lineIndex(direction, cell)) line.push_back(other);
    }
    return line;
}

std::vector<Lattice::Line> Lattice::lines(LineDirection direction) const {
    // Ordered by index, so rows come from the top and columns from the left.
    std::map<int, Line> byIndex;
    for (const Cell cell : cells_) {
        if (contains(cell)) byIndex[lineIndex(direction, cell)].push_back(cell);
    }
    std::vector<Line> lines;
    for (auto& [index, line] : byIndex) lines.push_back(std::move(line));
    return lines;
}

Vec2 SquareLattice::offsetOf(Cell cell) const { return Vec2(cell.column, -cell.row) * kCellSize; }

Vec2 SquareLattice::positionOf(Cell cell) const {
    // With a width of 8, column 0 lies 3.5 cells left of the middle and column 7 as far to the
    // right.
    return offsetOf(cell) + Vec2(1 - width(), height() - 1) * (kCellSize / 2);
}

Cell SquareLattice::cellAt(Vec2 position) const {
    return {stripeAt(position.x + width() * kCellSize / 2, kCellSize),
            stripeAt(height() * kCellSize / 2 - position.y, kCellSize)};
}

std::span<const Cell> SquareLattice::sides() const { return kSquareSides; }
std::span<const Cell> SquareLattice::surroundings() const { return kSquareSurroundings; }

bool HexLattice::contains(Cell cell) const {
    // Cuts off the upper right and lower left corners of the square.
    return Lattice::contains(cell) && std::abs(cell.column - cell.row) <= kRadius;
}

Vec2 HexLattice::offsetOf(Cell cell) const {
    return {cell.column * kColumnPitch - cell.row * (kColumnPitch / 2), -cell.row * kRowPitch};
}

// Puts the cell {kRadius, kRadius} at the origin.
Vec2 HexLattice::positionOf(Cell cell) const { return offsetOf(cell) - offsetOf({kRadius, kRadius}); }

Cell HexLattice::cellAt(Vec2 position) const {
    const int row = stripeAt(kSide * kRowPitch / 2 - position.y, kRowPitch);
    // The distance from the left edge of column 0, which depends on the row, so the row is found
    // first.
    const float fromLeft = kSide * kColumnPitch / 2 + position.x - (kRadius - row) * (kColumnPitch / 2);
    // Truncation rounds towards zero, so a point just left of the edge would get column 0 without
    // the subtraction.
    return {truncate(truncate(fromLeft) / kColumnPitch) - (fromLeft < 0 ? 1 : 0), row};
}

std::span<const Cell> HexLattice::sides() const { return kHexSides; }
std::span<const Cell> HexLattice::surroundings() const { return kHexSurroundings; }

}  // namespace quorrix
