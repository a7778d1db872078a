#pragma once

#include "games/common/board/IceBoard.h"

namespace quorrix {

/// The box puzzle's 9 x 9 board. A cell is a wall, a free cell of the target shape, or the colour of the piece on it.
class DBPMap final : public IceBoard {
public:
    static constexpr int kSide = 9;
    static constexpr int kWall = -2;
    static constexpr int kColorCount = 9;
    /// Shows the cells of the board and those of the pieces alike.
    static constexpr char kCellScene[] = "brick_boxpuzzle.jxe";

    static constexpr bool isColor(int value) { return value >= 1 && value <= kColorCount; }

    DBPMap();

private:
    void showCell(JXANIM::JXAnimNode& player, Cell cell, int value) override;
    Node& cellLayer() override { return *cellLayer_; }

    /// Lies under the pieces.
    Ptr<Node> cellLayer_ = make<Node>();
};

}  // namespace quorrix
