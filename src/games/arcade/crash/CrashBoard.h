#pragma once

#include <map>
#include <optional>

#include "games/common/WeightedTable.h"
#include "games/common/board/Board.h"

namespace quorrix {

/// A square board of coloured cells that fall into the gaps below them.
class CrashBoard : public Board {
public:
    /// For each cell that was filled, where its colour came from. A new colour comes from a row above the board.
    using Moves = std::map<Cell, Cell>;

    static constexpr int kFirstColor = 2;
    static constexpr int kLastColor = 6;
    static constexpr bool isCellValue(int value) {
        return value == kEmptyCell || (value >= kFirstColor && value <= kLastColor);
    }

    /// Whether any two cells of one colour share an edge.
    bool hasGroup() const;

    /// Lets a column's cells fall; with `refill`, new colours take the places that this leaves at the top.
    void fillColumn(int column, Moves& moves, bool refill);
    /// Gives an empty cell the nearest colour above it, else with `refill` a new one from row -1. Returns the source.
    std::optional<Cell> fillBlock(Cell cell, bool refill);

    /// Adds a copy of a cell's player, to stand in for it while it falls. Null when the cell scene is missing.
    JXANIM::JXAnimNode* addStandIn(Cell cell);

protected:
    static constexpr Weighted kEvenColors[] = {{6, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};

    CrashBoard(int width, int height, float scale, const char* cellScene);

    virtual int drawColor() const = 0;

private:
    const char* cellScene_;
};

}  // namespace quorrix
