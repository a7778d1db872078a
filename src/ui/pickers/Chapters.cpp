/*
 * Holds the figures and text keys by which the level pickers divide a game's levels into chapters
 * and find the player's place in them.
 */
#include "ui/pickers/Chapters.h"

#include <algorithm>

#include "data/GameUtils.h"
#include "data/UserDataManager.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"

namespace quorrix {

LevelGame levelGameOf(GameType type) {
    switch (type) {
    case GameType::JigsawPuzzle: return {"txt_gn_puzzle", 50, Color3B{75, 229, 198}};
    case GameType::DragBlockPuzzle: return {"txt_gn_fillbox", 50, Color3B{120, 192, 254}};
    case GameType::FillPixels: return {"txt_gn_fillpixels", 30, Color3B{255, 173, 179}};
    // Not zero even without levels, because the pickers divide by it.
    default: return {nullptr, 50, std::nullopt};
    }
}

// Chapters count from 0 but the keys from 1: chapter 0 gives txt_level_grade_1.
std::string chapterTitleKey(int chapter) { return concat("txt_level_grade_", chapter + 1); }

std::string oneLineTitle(const std::string& key) {
    std::string title = GameUtils::localizedString(key);
    return GameUtils::replaceString(title, "\n", " ");
}

Array* levelsOf(const Dictionary* levelFile) { return levelFile ? levelFile->get<Array>("levels") : nullptr; }

int nextLevelOf(GameType type) {
    // The saturating sum keeps a huge stored level from wrapping to a negative one, and a stored
    // -1 or less gives level 0.
    return std::max(0, saturatingAdd(UserDataManager::getInstance()->getCurrentLevel(type), 1));
}

}  // namespace quorrix
