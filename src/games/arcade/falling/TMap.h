#pragma once

#include <vector>

#include "games/common/board/Board.h"

namespace quorrix {

/// The well that the pieces fall into. A cell holds the type of the piece that left it there.
class TMap final : public Board {
public:
    static constexpr int kColumns = 10;
    static constexpr int kRows = 20;
    /// The types of piece are 1 to this.
    static constexpr int kTypes = 7;
    static constexpr char kCellScene[] = "brick_tetris.jxe";

    TMap();

    /// The root node, with every cell player shown by its value again, even if nothing was written.
    Node* getNode();
    using Board::getNode;
    /// Measures from the centre of the top-left cell, where other boards measure from its corner.
    Cell convertPositionToGrid(Vec2 position) const;

    /// Appends the cells of the full rows in reading order, and returns the number of those rows.
    int getFullLineBoxes(std::vector<Cell>& cells) const;
    /// Pushes everything up by one row, over a random row with at least one gap. The top row is lost.
    void addBottomLine();

private:
    void showCell(JXANIM::JXAnimNode& player, Cell cell, int value) override;
};

}  // namespace quorrix
