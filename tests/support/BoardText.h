#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/common/board/Board.h"

/// Boards drawn in text: one character for each cell that the board has, in reading order, with any white space between
/// them. '.' is empty, a digit is that value and 'X' is some occupied cell. Cells that are left out are empty.
namespace quorrix::test {

/// The array's values, as `Board::values` gives them.
std::vector<int> valuesOfDrawing(const Lattice& lattice, std::string_view drawing, int valueOfX = 2);

enum class Detail { Values, Occupancy };
/// One line for each row, so that a failure shows the board.
std::string drawingOf(const Lattice& lattice, const std::vector<int>& values, Detail detail = Detail::Values);

inline std::string drawingOf(const Board& board, Detail detail = Detail::Values) {
    return drawingOf(board.lattice(), board.values(), detail);
}
/// The drawing in the form that `drawingOf` gives.
inline std::string tidyDrawing(const Lattice& lattice, std::string_view drawing, Detail detail = Detail::Values) {
    return drawingOf(lattice, valuesOfDrawing(lattice, drawing), detail);
}

}  // namespace quorrix::test
