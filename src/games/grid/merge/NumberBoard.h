#pragma once

#include "games/common/board/Board.h"

namespace quorrix {

/// A board whose cells hold numbers from 1 upward.
class NumberBoard : public Board {
public:
    /// The highest number on the board, but at least 2.
    int getMaxFlag() const;
    /// Writes a drawn number into a random empty cell, if there is one.
    void addRandomFlag();

protected:
    using Board::Board;
};

}  // namespace quorrix
