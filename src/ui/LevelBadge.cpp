/*
 * Reads the player's level and progress and writes them into one scene's labels and bar mask.
 */
#include "ui/LevelBadge.h"

#include "data/GameUtils.h"
#include "data/UserDataManager.h"

namespace quorrix {
namespace {

constexpr float kEmptyBarScale = 1.7056f;

}  // namespace

void showUserLevel(const JXAnimNode* scene, LevelBar bar) {
    const int level = UserDataManager::getInstance()->getUserLevel();
    setLabel(scene, "lab_user_level", level);
    // A fraction of 0 leaves the empty-bar scale. With a travel of 4, a fraction of 0.5 gives
    // 3.7056.
    setPartScaleX(scene, bar.mask, GameUtils::getProgressOfLevel().fraction * bar.travel + kEmptyBarScale);
    setLabel(scene, "anim_node.label", GameUtils::getLevelReward(level));
}

}  // namespace quorrix
