/*
 * Gives a puzzle piece cells of its own choosing instead of a set template, and measures its size
 * from them.
 */
#include "games/levels/box/DBPBlock.h"

#include <algorithm>

#include "games/levels/box/DBPMap.h"

namespace quorrix {

DBPBlock::DBPBlock(int color, Board& board) : Piece(color, board, DBPMap::kCellScene) {}

int DBPBlock::getBoxFlag(Cell cell) const { return cells().contains(cell) ? Piece::getBoxFlag(cell) : kEmptyCell; }

void DBPBlock::setBoxFlag(Cell cell, int value) { putCell(cell, value); }

// Looks at each cell, because the last row may be shorter than the others.
int DBPBlock::getWidth() const {
    int width = 0;
    for (const auto& [cell, value] : cells()) width = std::max(width, cell.column + 1);
    return width;
}

// Relies on the cells being sorted by row first, so that the last one lies in the lowest row.
int DBPBlock::getHeight() const { return cells().empty() ? 0 : cells().rbegin()->first.row + 1; }

void DBPBlock::updateNodePosition() { getNode()->setPosition(board().convertGridToPosition(place())); }

}  // namespace quorrix
