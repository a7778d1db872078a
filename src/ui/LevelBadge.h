#pragma once

#include "ui/SceneParts.h"

namespace quorrix {

/// The progress bar of the player's level in one scene. Its mask is stretched to uncover the filled part.
struct LevelBar {
    const char* mask;
    /// How much the mask's horizontal scale grows from an empty bar to a full one.
    float travel;
};

/// Shows the player's level, the way to the next one and its reward, as far as the scene has nodes for them.
void showUserLevel(const JXAnimNode* scene, LevelBar bar);

}  // namespace quorrix
