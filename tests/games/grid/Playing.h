#pragma once

#include <optional>
#include <string>

#include "games/common/board/Board.h"
#include "games/common/board/Piece.h"
#include "support/Harness.h"

namespace quorrix::test {

inline constexpr char kGameOverDialog[] = "dlg_game_failed.jxe";

/// Picks the piece up at `button` and holds it, as a player would by eye, so that it covers the board from `place`.
void carry(Harness& game, const std::string& button, Piece& piece, Board& board, Cell place);
/// Carries the piece, lets go and runs the frame that places it.
void drop(Harness& game, const std::string& button, Piece& piece, Board& board, Cell place);

/// Pauses, leaves for the menu and opens the game again.
void leaveAndReturn(Harness& game, GameType type);
/// Now and then, after a random number of frames, pauses and resumes or leaves and returns.
void perhapsInterrupt(Harness& game, GameType type);
/// A random one of the places where the piece fits.
std::optional<Cell> somePlaceFor(Piece& piece, const Board& board);

std::string savedText(GameType type);

}  // namespace quorrix::test
