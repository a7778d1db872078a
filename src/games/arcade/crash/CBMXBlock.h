#pragma once

#include "games/common/board/Piece.h"

namespace quorrix {

/// The piece that the crash games keep beside their board. It takes no part in play. Its type is a `PieceKind`.
class CBMXBlock final : public Piece {
public:
    static constexpr int kHighestKind = 8;
    static constexpr int kHighestColor = 6;

    CBMXBlock(int kind, Board& board);
    static Ptr<CBMXBlock> create(int kind, Board& board) { return make<CBMXBlock>(kind, board); }
    static Color3B colorByType(int color) { return colorOfNumber(color); }
    static int colorIndexByType(int color) { return colorIndexOfNumber(color); }

    /// Takes the kind's shape and draws a colour for each of its cells.
    void fillTemplate(int kind);
    /// Swaps columns and rows.
    void rotate();
};

/// The timed game's piece is the same.
using CBMBlock = CBMXBlock;

}  // namespace quorrix
