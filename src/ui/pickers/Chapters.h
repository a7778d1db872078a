#pragma once

#include <optional>
#include <string>

#include "data/GameType.h"
#include "engine/base/Color.h"
#include "engine/base/Values.h"

namespace quorrix {

inline constexpr int kChapterCount = 7;
/// As a level index: a new, empty level after the last one, for an editor to fill.
inline constexpr int kNewLevel = -1;

/// How a level game presents itself.
struct LevelGame {
    /// Null, like the tint, for a game that has no levels.
    const char* titleKey;
    int levelsPerChapter;
    std::optional<Color3B> tint;
};

LevelGame levelGameOf(GameType type);

/// The text key of a chapter's title.
std::string chapterTitleKey(int chapter);
/// A localised title with its line breaks turned into spaces.
std::string oneLineTitle(const std::string& key);

/// The "levels" array of a level file, or null.
Array* levelsOf(const Dictionary* levelFile);
/// The index of the first level that the player has not completed.
int nextLevelOf(GameType type);

}  // namespace quorrix
