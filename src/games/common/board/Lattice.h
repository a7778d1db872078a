#pragma once

#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "games/common/board/Cell.h"

namespace quorrix {

enum class LineDirection { Row = 1, Column = 2, Diagonal = 3 };

/// The geometry of a board: which cells it has, where they lie and which of them touch.
/// Positions are in the board's space, whose origin is the board's centre.
class Lattice {
public:
    using Line = std::vector<Cell>;

    virtual ~Lattice() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    /// Every cell of the width x height array in reading order, whether the board has it or not.
    const std::vector<Cell>& cells() const { return cells_; }
    virtual bool contains(Cell cell) const;

    /// The centre of a cell.
    virtual Vec2 positionOf(Cell cell) const = 0;
    /// The cell under a point; it may lie beyond the board.
    virtual Cell cellAt(Vec2 position) const = 0;
    /// How far a cell lies from the cell (0, 0).
    virtual Vec2 offsetOf(Cell cell) const = 0;

    /// The steps to the cells that share an edge with a cell.
    virtual std::span<const Cell> sides() const = 0;
    /// The steps to a cell itself and to all that touch it, if only at a corner.
    virtual std::span<const Cell> surroundings() const = 0;

    /// The board's cells on the line through `cell`, in reading order.
    Line lineThrough(LineDirection direction, Cell cell) const;
    /// Every line of a direction: rows from the top, the others from the left.
    std::vector<Line> lines(LineDirection direction) const;

protected:
    Lattice(int width, int height);

private:
    int width_;
    int height_;
    std::vector<Cell> cells_;
};

class SquareLattice final : public Lattice {
public:
    static constexpr float kCellSize = 24;

    SquareLattice(int width, int height) : Lattice(width, height) {}

    Vec2 positionOf(Cell cell) const override;
    Cell cellAt(Vec2 position) const override;
    Vec2 offsetOf(Cell cell) const override;
    std::span<const Cell> sides() const override;
    std::span<const Cell> surroundings() const override;
};

/// A hexagon of 37 hexagonal cells, kept in a 7 x 7 array whose every row lies half a cell left of the row above.
class HexLattice final : public Lattice {
public:
    static constexpr float kColumnPitch = 39.31f;
    static constexpr float kRowPitch = 33.99f;

    HexLattice() : Lattice(kSide, kSide) {}

    bool contains(Cell cell) const override;
    Vec2 positionOf(Cell cell) const override;
    Cell cellAt(Vec2 position) const override;
    Vec2 offsetOf(Cell cell) const override;
    std::span<const Cell> sides() const override;
    std::span<const Cell> surroundings() const override;

private:
    static constexpr int kRadius = 3;
    static constexpr int kSide = 2 * kRadius + 1;
};

}  // namespace quorrix
