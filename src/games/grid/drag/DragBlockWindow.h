#pragma once

#include "games/common/board/IceBoard.h"
#include "games/grid/GrowthClock.h"
#include "games/grid/drag/DragScreen.h"
#include "games/grid/drag/ShapedPiece.h"

namespace quorrix {

/// 8 x 8 squares; a cell holds the type of the piece that filled it.
class DBMap final : public IceBoard {
public:
    DBMap();

private:
    void showCell(JXAnimNode& player, Cell cell, int value) override;
    int skinOf(int value) const override;
};

class DBBlock final : public ShapedPiece<kSquarePieces> {
public:
    DBBlock(int type, Board& board);
    static Ptr<DBBlock> create(int type, Board& board) { return make<DBBlock>(type, board); }
    static int randomType() { return IceBoard::randomType(); }
};

/// Square Blocks: rows and columns clear.
class DragBlockWindow final : public DragScreen {
public:
    static DragBlockWindow* getInstance();
    DragBlockWindow();

    void runGame() override;

private:
    Ptr<Piece> makeBlock(int type) override { return DBBlock::create(type, getBoard()); }
    void onTurnEnded() override;

    bool iceMode_ = false;
    GrowthClock iceClock_;
};

}  // namespace quorrix
