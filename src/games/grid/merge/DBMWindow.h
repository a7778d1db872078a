#pragma once

#include "games/grid/merge/MergeScreen.h"

namespace quorrix {

/// 6 x 6 squares.
class DBMMap final : public NumberBoard {
public:
    DBMMap();
};

class DBMBlock final : public NumberPiece {
public:
    DBMBlock(int kind, NumberBoard& board);
    static Ptr<DBMBlock> create(int kind, NumberBoard& board) { return make<DBMBlock>(kind, board); }

    /// A quarter turn within the matrix.
    void rotate() override;
};

/// Number Merge: the numbers run from 1 to 9.
class DBMWindow final : public MergeScreen {
public:
    static DBMWindow* getInstance();
    DBMWindow();

private:
    Ptr<NumberPiece> makeBlock(int kind) override { return DBMBlock::create(kind, getBoard()); }
};

}  // namespace quorrix
