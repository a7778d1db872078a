/*
 * Stores ice in a map of its own, apart from the cell values, so changing one leaves the other as
 * it was.
 */
#include "games/common/board/IceBoard.h"

#include "engine/base/Random.h"

namespace quorrix {
namespace {

constexpr int kHighestFrozenType = 15;
constexpr int kFreshIce = 3;

}  // namespace

int IceBoard::randomType() { return Random::shared().between(0, kHighestFrozenType); }

int IceBoard::getBoxIce(Cell cell) const {
    const auto found = ice_.find(cell);
    // Ice that was set to 0 is found and reads 0, not `kNoIce`.
    return found == ice_.end() ? kNoIce : found->second;
}

void IceBoard::addRandomIce() {
    const std::optional<Cell> cell = randomEmptyCell();
    if (!cell) return;
    setBoxFlag(*cell, randomType());
    setBoxIce(*cell, kFreshIce);
}

}  // namespace quorrix
