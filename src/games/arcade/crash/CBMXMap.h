#pragma once

#include <set>
#include <vector>

#include "games/arcade/crash/CrashBoard.h"

namespace quorrix {

/// Star Pop's board: 10 x 10, and full of random colours when it is made.
class CBMXMap final : public CrashBoard {
public:
    CBMXMap();

    /// Draws a colour for every cell, with the weights of the first level.
    void resetData() override;
    void clearData() { Board::resetData(); }
    /// Chooses the weights that new colours are drawn with.
    void randomTypeIndex(int level) { colorRow_ = level; }

    /// Moves everything right of the leftmost empty column one column to the left. Returns where those cells were.
    std::vector<Cell> closeColumn();

    /// A cell's player, brought up to date.
    JXANIM::JXAnimNode* getElementNode(Cell cell);

private:
    int drawColor() const override;
    void showCell(JXANIM::JXAnimNode& player, Cell cell, int value) override;
    bool isEmptyColumn(int column) const;

    int colorRow_ = 0;
    /// A new player already names "default" as its animation, although it has never played it.
    std::set<Cell> shown_;
};

}  // namespace quorrix
