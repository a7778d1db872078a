#pragma once

#include "games/common/board/Board.h"

namespace quorrix {

/// The 6 x 6 board of the tap-to-place game. A cell holds a level from 1 to 7.
class SLTMap final : public Board {
public:
    /// Keeps a single for later, and takes no part in merges.
    static constexpr Cell kStore{0, 0};
    static constexpr int kTopLevel = 7;
    static constexpr char kCellScene[] = "brick.jxe";

    SLTMap();

    /// The root node, with the cell players brought up to date if anything was written.
    Node* getNode() { return getNode(false); }
    using Board::getNode;

    /// Adds the cells of the same level that connect to `cell` by their edges, never through the store.
    void getSideCanMixGrids(Cell cell, CellMap& group) const;
    void getCanMixGrids(Cell cell, CellMap& group) const { getSideCanMixGrids(cell, group); }

    /// Writes a level in the middle of a node, on a label that it adds the first time.
    static void showLevel(Node& holder, int level);

private:
    void showCell(JXANIM::JXAnimNode& player, Cell cell, int value) override;
};

}  // namespace quorrix
