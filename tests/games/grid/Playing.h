#pragma once

#include <optional>
#include <string>

#include "games/common/board/Board.h"
#include "games/common/board/Piece.h"
#include "support/Playing.h"

namespace quorrix::test {

/// Picks the piece up at `button` and holds it, as a player would by eye, so that it covers the board from `place`.
void carry(Harness& game, const std::string& button, Piece& piece, Board& board, Cell place);
/// Carries the piece, lets go and runs the frame that places it.
void drop(Harness& game, const std::string& button, Piece& piece, Board& board, Cell place);

/// A random one of the places where the piece fits.
std::optional<Cell> somePlaceFor(Piece& piece, const Board& board);

}  // namespace quorrix::test
