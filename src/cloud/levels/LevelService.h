#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cloud/levels/BubbleLevelDelegate.h"
#include "cloud/levels/BubbleLevelInfo.h"
#include "engine/base/OptionalText.h"
#include "engine/base/Values.h"

namespace quorrix {

/// The types of episode.
inline constexpr int kWorldEpisodes = 1;
inline constexpr int kSideEpisodes = 2;

/// Set, from any thread, when the Java side has loaded its levels.
inline std::atomic<bool> gLevelSyncDone = false;

int BubbleServiceFunction_getLevelCount(int type);
/// An episode's description, fetched once and kept for good. Null, and asked for again, while there is none.
const String* BubbleServiceFunction_getLevelInfoString(int index, int type);
/// Never null: an episode without a usable description has no levels.
std::unique_ptr<BubbleLevelInfo> BubbleServiceFunction_getLevelInfo(int index, int type);
OptionalText BubbleServiceFunction_getLevelImagePath(int index);

void BubbleServiceFunction_startLoadLevels();
void BubbleServiceFunction_onLoadLevelComplete();
bool BubbleServiceFunction_hasUnsupportLevels();
bool BubbleServiceFunction_isUpdateReady();

void BubbleServiceFunction_sendEpisodeStats(const BubbleUnlockEpisodeStatInfo* stats);
void BubbleServiceFunction_sendLevelStats(const BubbleLevelStatInfo* stats);
void BubbleServiceFunction_sendWaveStats(const GameWaveStatInfo* stats);

/// Appends every piece of `text` between any of the delimiters, empty ones too: there is always at least one.
void splitByAny(std::string_view text, std::string_view delimiters, std::vector<std::string>& pieces);

}  // namespace quorrix
