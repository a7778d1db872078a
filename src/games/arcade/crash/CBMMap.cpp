/*
 * Lays out the opening colours, refills emptied cells column by column while noting where each
 * block falls from, and can paint a match into the board.
 */
#include "games/arcade/crash/CBMMap.h"

#include "engine/base/Random.h"

namespace quorrix {
namespace {

constexpr int kWidth = 7;
constexpr int kHeight = 8;
constexpr float kScale = 1.333f;
constexpr int kOpeningRows[kHeight] = {5, 5, 2, 2, 3, 3, 4, 4};
constexpr int kMatchMargin = 2;

}  // namespace

CBMMap::CBMMap() : CrashBoard(kWidth, kHeight, kScale, "brick_cb.jxe") { resetData(); }

void CBMMap::resetData() {
    for (const Cell cell : lattice().cells()) setBoxFlag(cell, kOpeningRows[cell.row]);
}

void CBMMap::fillColumn(int column, Moves& moves) {
    int rowAbove = 0;
    for (Cell cell{column, height() - 1}; cell.row >= 0; --cell.row) {
        if (getBoxFlag(cell) != kEmptyCell) continue;
        Cell& source = moves[cell] = *fillBlock(cell, true);
        // Sources above the board are renumbered in each column from the bottom up, so three new
        // blocks start at -1, -2 and -3 and do not overlap.
        if (source.row < 0) source.row = --rowAbove;
    }
}

void CBMMap::makeRandomMatch() {
    const int color = drawColor();
    const int column = Random::shared().between(kMatchMargin, width() - kMatchMargin);
    // The margin keeps the cells above and below on the board: row 6 at most still leaves row 7.
    const int row = Random::shared().between(kMatchMargin, height() - kMatchMargin);
    for (const int step : {-1, 0, 1}) setBoxFlag({column, row + step}, color);
}

}  // namespace quorrix
