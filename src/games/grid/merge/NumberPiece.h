#pragma once

#include <string>
#include <vector>

#include "games/common/board/Piece.h"
#include "games/grid/merge/NumberBoard.h"

namespace quorrix {

/// A piece whose every cell carries a number. Its type is a `PieceKind`.
class NumberPiece : public Piece {
public:
    /// Draws a number from 1 to `highest` (at most 9), the low ones more often; -1 when `highest` is below 1.
    static int random_type(int highest);
    static Color3B colorByType(int number) { return colorOfNumber(number); }
    static int colorIndexByType(int number) { return colorIndexOfNumber(number); }

    /// Takes the kind's shape and draws its numbers, none above the board's highest. Three are never all equal.
    void fillTemplate(int kind);
    /// Turns the cells clockwise by the board's smallest angle.
    virtual void rotate() = 0;

protected:
    NumberPiece(int kind, NumberBoard& board, std::string cellScene);

    /// The numbers of the occupied cells, in reading order.
    std::vector<int> numbers() const;

private:
    NumberBoard& numberBoard_;
};

}  // namespace quorrix
