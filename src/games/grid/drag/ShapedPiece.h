#pragma once

#include <string>

#include "games/common/board/Piece.h"

namespace quorrix {

/// A piece whose type, in one family of types, says both its shape and its colour.
template <const PieceTypes& kFamily>
class ShapedPiece : public Piece {
public:
    static Color3B colorByType(int type) { return kFamily[type].color; }
    static int colorIndexByType(int type) { return kFamily[type].colorIndex; }

    void fillTemplate(int type) { setShape(kFamily[type].shape); }

protected:
    ShapedPiece(int type, Board& board, std::string cellScene) : Piece(type, board, std::move(cellScene)) {
        fillTemplate(type);
        getNode();
    }

    int skinOf(int) const final { return colorIndexByType(type()); }
};

}  // namespace quorrix
