#pragma once

#include "data/GameType.h"

namespace quorrix {

/// Opens what the game's card leads to: its screen, or the chapter picker of a level game. Other types open nothing.
void launchGame(GameType type);

}  // namespace quorrix
