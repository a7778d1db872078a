#pragma once

#include <vector>

#include "games/grid/merge/MergeScreen.h"

namespace quorrix {

/// The hexagon of 37 cells.
class SDBMMap final : public NumberBoard {
public:
    SDBMMap();
};

/// One to three numbers in a straight line.
class SDBMBlock final : public NumberPiece {
public:
    SDBMBlock(int kind, NumberBoard& board);
    static Ptr<SDBMBlock> create(int kind, NumberBoard& board) { return make<SDBMBlock>(kind, board); }

    /// Lays the numbers along the next of the six directions.
    void rotate() override;
    Vec2 getFirstBlickPos() const { return {0, 0}; }

private:
    /// 1 to 6; 0 before the first turn.
    int rotation_ = 0;
    /// From the line's start to its end; read from the cells at the first turn.
    std::vector<int> line_;
};

/// Hex Merge: the numbers run from 1 to 7.
class SDBMWindow final : public MergeScreen {
public:
    static SDBMWindow* getInstance();
    SDBMWindow();

private:
    Ptr<NumberPiece> makeBlock(int kind) override { return SDBMBlock::create(kind, getBoard()); }
};

}  // namespace quorrix
