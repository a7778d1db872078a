#pragma once

#include "games/grid/drag/DragScreen.h"
#include "games/grid/drag/ShapedPiece.h"

namespace quorrix {

/// The hexagon of 37 cells; a cell holds the type of the piece that filled it.
class SDBMap final : public Board {
public:
    SDBMap();

    /// A diagonal runs down to the right, and is named by its cells' column less their row.
    bool isFullRBLine(int diagonal) const;
    int getFullRBLineBoxes(CellMap& out, bool clear) { return collectFullLines(LineDirection::Diagonal, out, clear); }

private:
    int skinOf(int value) const override;
};

class SDBBlock final : public ShapedPiece<kHexPieces> {
public:
    SDBBlock(int type, Board& board);
    static Ptr<SDBBlock> create(int type, Board& board) { return make<SDBBlock>(type, board); }
};

/// Hex Blocks: lines clear in three directions.
class SDragBlockWindow final : public DragScreen {
public:
    static SDragBlockWindow* getInstance();
    SDragBlockWindow();

    int getScoreByLineCount(int lines) override;

private:
    Ptr<Piece> makeBlock(int type) override { return SDBBlock::create(type, getBoard()); }
};

}  // namespace quorrix
