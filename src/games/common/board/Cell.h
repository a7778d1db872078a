#pragma once

#include <compare>
#include <map>

namespace quorrix {

/// A place on a board or in a piece: column 0 is the leftmost, row 0 the top. Cells sort by column, then row.
struct Cell {
    int column = 0;
    int row = 0;

    constexpr Cell operator+(Cell other) const { return {column + other.column, row + other.row}; }
    auto operator<=>(const Cell&) const = default;
};

/// Sorts cells as text is read: by row, then column.
struct ReadingOrder {
    constexpr bool operator()(Cell a, Cell b) const { return a.row != b.row ? a.row < b.row : a.column < b.column; }
};

/// Cells with their values.
using CellMap = std::map<Cell, int>;

inline constexpr int kEmptyCell = 0;
/// What a place beyond a board or a piece reads as.
inline constexpr int kOutside = -1;

}  // namespace quorrix
