/*
 * Lets the values of a square board drop down their columns and reports where each came from. The
 * values change at once; the recorded moves let the caller show the falls afterwards.
 */
#include "games/arcade/crash/CrashBoard.h"

#include <algorithm>
#include <memory>

#include "engine/base/Text.h"
#include "games/common/SceneEffect.h"

namespace quorrix {

CrashBoard::CrashBoard(int width, int height, float scale, const char* cellScene)
    : Board(std::make_unique<SquareLattice>(width, height), cellScene), cellScene_(cellScene) {
    getNode(true)->setScale(scale);
}

bool CrashBoard::hasGroup() const {
    return std::ranges::any_of(lattice().cells(), [this](Cell cell) {
        CellMap group;
        getCanMixGrids(cell, group);
        return !group.empty();
    });
}

void CrashBoard::fillColumn(int column, Moves& moves, bool refill) {
    // Working from the bottom up, each value that drops leaves a hole that the loop has yet to
    // reach. With values only in rows 0 and 2 of four, row 3 takes from row 2, then row 2 from row
    // 0.
    for (Cell cell{column, height() - 1}; cell.row >= 0; --cell.row) {
        if (getBoxFlag(cell) != kEmptyCell) continue;
        if (const std::optional<Cell> source = fillBlock(cell, refill)) moves[cell] = *source;
    }
}

std::optional<Cell> CrashBoard::fillBlock(Cell cell, bool refill) {
    for (Cell above{cell.column, cell.row - 1}; getBoxFlag(above) != kOutside; --above.row) {
        if (getBoxFlag(above) == kEmptyCell) continue;
        setBoxFlag(cell, getBoxFlag(above));
        setBoxFlag(above, kEmptyCell);
        return above;
    }
    if (!refill) return std::nullopt;
    setBoxFlag(cell, drawColor());
    // Row -1 lies above the board and marks a newly drawn value.
    return Cell{cell.column, -1};
}

JXANIM::JXAnimNode* CrashBoard::addStandIn(Cell cell) {
    return showEffect(getNode(true), {.scene = cellScene_, .animation = "", .skin = toText(skinOf(getBoxFlag(cell)))});
}

}  // namespace quorrix
