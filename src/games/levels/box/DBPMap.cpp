/*
 * Draws the puzzle's board on a layer of its own behind the pieces, so that a dragged piece is not
 * hidden by the cells.
 */
#include "games/levels/box/DBPMap.h"

#include <memory>

#include "engine/base/Text.h"
#include "scene/core/JXAnimNode.h"

namespace quorrix {

DBPMap::DBPMap() : IceBoard(std::make_unique<SquareLattice>(kSide, kSide), kCellScene) {
    cellLayer_->setLocalZOrder(-1);
    getNode(true)->addChild(cellLayer_);
}

// Values below kEmptyCell, such as walls, are hidden; a free cell is gray, and a colour from 1 to
// 9 picks its skin.
void DBPMap::showCell(JXANIM::JXAnimNode& player, Cell, int value) {
    player.setVisible(value >= kEmptyCell);
    if (value >= kEmptyCell) player.useSkin(isColor(value) ? toText(skinOf(value)) : "gray");
}

}  // namespace quorrix
