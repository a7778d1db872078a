/*
 * Moves pieces by finger for the grid games' tests and finds places where they fit. The finger's
 * path is worked out from where the piece really hangs after being lifted, so no offset between
 * finger and piece is assumed.
 */
#include "games/grid/Playing.h"

#include <vector>

namespace quorrix::test {

void carry(Harness& game, const std::string& button, Piece& piece, Board& board, Cell place) {
    const Vec2 lifted = game.centerOf(button) + Vec2(0, 40);
    game.press(game.centerOf(button));
    game.move(lifted);
    const Vec2 goal = board.getNode(true)->convertToWorldSpace(board.convertGridToPosition(place));
    game.move(lifted + goal - piece.getNode()->convertToWorldSpace({0, 0}));
}

void drop(Harness& game, const std::string& button, Piece& piece, Board& board, Cell place) {
    carry(game, button, piece, board, place);
    game.release();
    game.step();
}

std::optional<Cell> somePlaceFor(Piece& piece, const Board& board) {
    std::vector<Cell> places;
    // Starts at -3 because a piece may fill only the last row or column of its four by four
    // matrix.
    for (int row = -3; row < board.height(); ++row) {
        for (int column = -3; column < board.width(); ++column) {
            piece.setXY({column, row});
            if (!board.isCollideWithBlock(piece)) places.push_back({column, row});
        }
    }
    if (places.empty()) return std::nullopt;
    return places[whim().between(0, int(places.size()) - 1)];
}

}  // namespace quorrix::test
