/*
 * Builds a piece from its kind's shape, gives each filled cell a weighted random colour, and turns
 * it by exchanging columns and rows.
 */
#include "games/arcade/crash/CBMXBlock.h"

#include <utility>

#include "games/common/WeightedTable.h"

namespace quorrix {
namespace {

constexpr Weighted kColors[] = {{1, 75}, {2, 15}, {3, 5}, {4, 3}, {5, 1}, {6, 0}};

}  // namespace

CBMXBlock::CBMXBlock(int kind, Board& board) : Piece(kind, board, "brick_mix.jxe") {
    fillTemplate(kind);
    getNode();
}

void CBMXBlock::fillTemplate(int kind) {
    setShape(shapeOfKind(kind, 0));
    for (const auto& [cell, value] : cells()) {
        if (value != kEmptyCell) setBoxFlag(cell, WeightedTable(kColors).draw());
    }
}

// Builds a second map, because swapping in place would overwrite cells not yet moved.
void CBMXBlock::rotate() {
    Cells swapped;
    for (const auto& [cell, value] : cells()) swapped[{cell.row, cell.column}] = value;
    setCells(std::move(swapped));
}

}  // namespace quorrix
