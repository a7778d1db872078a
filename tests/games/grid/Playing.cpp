#include "games/grid/Playing.h"

#include "data/UserDataManager.h"
#include "engine/base/Random.h"

namespace quorrix::test {
namespace {

/// The player's own, so that their whims do not change the pieces that a seed gives.
Random whim(1);

}  // namespace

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

void leaveAndReturn(Harness& game, GameType type) {
    game.back();
    game.tap("exit");
    game.open(type);
}

void perhapsInterrupt(Harness& game, GameType type) {
    if (whim.between(1, 8) != 1) return;
    game.step(whim.between(0, 20));
    if (!game.dialog().empty()) return;
    if (whim.between(0, 1) == 0) return leaveAndReturn(game, type);
    game.back();
    game.back();
}

std::optional<Cell> somePlaceFor(Piece& piece, const Board& board) {
    std::vector<Cell> places;
    for (int row = -3; row < board.height(); ++row) {
        for (int column = -3; column < board.width(); ++column) {
            piece.setXY({column, row});
            if (!board.isCollideWithBlock(piece)) places.push_back({column, row});
        }
    }
    if (places.empty()) return std::nullopt;
    return places[whim.between(0, int(places.size()) - 1)];
}

std::string savedText(GameType type) { return UserDataManager::getInstance()->getGameSceneData(type); }

}  // namespace quorrix::test
