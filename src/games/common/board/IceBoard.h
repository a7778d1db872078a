#pragma once

#include "games/common/board/Board.h"

namespace quorrix {

/// A board whose cells can carry a layer of ice. No game freezes any at present.
class IceBoard : public Board {
public:
    static constexpr int kNoIce = -1;

    /// What a newly frozen cell holds: 0 to 15.
    static int randomType();

    int getBoxIce(Cell cell) const;
    void setBoxIce(Cell cell, int value) { ice_[cell] = value; }
    /// Fills and freezes a random empty cell, if there is one.
    void addRandomIce();

protected:
    using Board::Board;

private:
    CellMap ice_;
};

}  // namespace quorrix
