#pragma once

#include <functional>

#include "data/GameType.h"
#include "ui/SceneParts.h"

namespace quorrix {

enum class NextLevelAnswer { Next, Restart, Exit };

struct NextLevelOffer {
    GameType game;
    int levelCount;
    /// For watching a video; 0 where the game offers none.
    int videoGold;
};

/// Celebrates a level and shows how far the player has come. Whichever way the dialog closes, `onAnswer` hears of it.
/// Gold flies to the coin counter of `screenScene`.
void openNextLevelDialog(Node& parent, JXAnimNode* screenScene, const NextLevelOffer& offer,
                         std::function<void(NextLevelAnswer)> onAnswer);

}  // namespace quorrix
