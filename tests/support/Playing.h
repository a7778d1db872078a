#pragma once

#include <string>

#include "engine/base/Random.h"
#include "support/Harness.h"

/// What the tests of every game do alike.
namespace quorrix::test {

inline constexpr char kGameOverDialog[] = "dlg_game_failed.jxe";

/// A bot's own random numbers, so that its whims do not change the game that a seed gives.
Random& whim();

/// Pauses, leaves for the menu and opens the game again.
void leaveAndReturn(Harness& game, GameType type);
/// Now and then, after a random number of frames, pauses and resumes or leaves and returns.
void perhapsInterrupt(Harness& game, GameType type);

std::string savedText(GameType type);

}  // namespace quorrix::test
