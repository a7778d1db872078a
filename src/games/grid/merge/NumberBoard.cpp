/*
 * Supplies the highest number that new pieces and grown cells may carry, so that the draws follow
 * the board's progress.
 */
#include "games/grid/merge/NumberBoard.h"

#include <algorithm>

#include "games/grid/merge/NumberPiece.h"

namespace quorrix {

// The floor of 2 lets fillTemplate() finish: from 1 alone, three cells would always be equal.
int NumberBoard::getMaxFlag() const { return std::max(std::ranges::max(values()), 2); }

void NumberBoard::addRandomFlag() {
    if (const auto cell = randomEmptyCell()) setBoxFlag(*cell, NumberPiece::random_type(getMaxFlag()));
}

}  // namespace quorrix
