#pragma once

#include "games/common/board/IceBoard.h"
#include "games/common/board/Piece.h"

namespace quorrix {

/// A piece of the box puzzle. Its type is its colour, and it holds exactly the cells that it is given.
class DBPBlock final : public Piece {
public:
    static constexpr int kBox = 1;

    /// Without cells.
    DBPBlock(int color, Board& board);
    static Ptr<DBPBlock> create(int color, Board& board) { return make<DBPBlock>(color, board); }

    /// A cell that the piece does not hold reads as empty, and writing it adds it.
    int getBoxFlag(Cell cell) const override;
    void setBoxFlag(Cell cell, int value) override;
    /// Of all the cells that it holds, the empty ones too.
    int getWidth() const;
    int getHeight() const;

    /// Moves the root node onto the piece's place on the board.
    void updateNodePosition();

    // The shapes and colours of Square Blocks, which no level uses.

    void fillTemplate(int type) { setShape(kSquarePieces[type].shape); }
    static Color3B colorByType(int type) { return kSquarePieces[type].color; }
    static int colorIndexByType(int type) { return kSquarePieces[type].colorIndex; }
    static int randomType() { return IceBoard::randomType(); }

private:
    int skinOf(int) const override { return type() - 1; }
};

}  // namespace quorrix
