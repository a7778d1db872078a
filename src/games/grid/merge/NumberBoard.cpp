#include "games/grid/merge/NumberBoard.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "games/grid/merge/NumberPiece.h"

namespace quorrix {

int NumberBoard::getMaxFlag() const { return std::max(std::ranges::max(values()), 2); }

void NumberBoard::addRandomFlag() {
    const std::vector<Cell> empty = emptyCells();
    if (empty.empty()) return;
    const Cell cell = empty[Random::shared().between(0, int(empty.size()) - 1)];
    setBoxFlag(cell, NumberPiece::random_type(getMaxFlag()));
}

}  // namespace quorrix
