#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "games/common/board/Cell.h"

namespace quorrix::levels {

/// Some cells of the box puzzle's board: a target shape, or a piece where it lies.
class Region {
public:
    static constexpr int kSide = 9;

    Region() = default;
    /// With its top left corner in the board's.
    static Region rectangle(int width, int height);

    bool has(Cell cell) const;
    /// A cell beyond the board is ignored.
    void add(Cell cell);
    int size() const { return int(bits_.count()); }
    bool empty() const { return bits_.none(); }
    /// In reading order.
    std::vector<Cell> cells() const;
    bool covers(const Region& other) const { return (other - *this).empty(); }

    Region operator&(const Region& other) const { return Region(bits_ & other.bits_); }
    Region operator-(const Region& other) const { return Region(bits_ & ~other.bits_); }
    bool operator==(const Region&) const = default;

    /// The smallest column and row.
    Cell corner() const;
    int width() const;
    int height() const;
    /// What leaves the board is lost.
    Region moved(Cell step) const;
    /// Moved into the board's top left corner.
    Region cropped() const;
    /// With every cell that shares an edge with it.
    Region grown() const;

    int neighboursOf(Cell cell) const;
    bool isConnected() const;
    /// The corners of its outline that point inwards: a rectangle has none, an L one, a T two.
    int notches() const;
    /// Whether two cells meet at a corner with nothing beside them.
    bool isPinched() const;

    /// The same for regions that differ only by place, turning or mirroring.
    std::string shapeKey() const;

private:
    /// One bit more than a row needs, so that a shift sideways does not reach the next row.
    static constexpr int kStride = kSide + 1;
    using Bits = std::bitset<kStride * kSide>;

    explicit Region(Bits bits) : bits_(bits) {}
    /// One of the eight ways to turn and mirror it, cropped.
    Region turned(int way) const;
    template <class Test>
    int countSquares(Test test) const;

    Bits bits_;
};

}  // namespace quorrix::levels
