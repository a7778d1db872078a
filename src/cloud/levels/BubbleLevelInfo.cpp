/*
 * Keeps an episode's two level lists and turns the statistics records into single lines of text.
 * Lookups share one bounds check, and both records go through one formatter, so they cannot drift
 * apart in prefix or separator. The order in which the values are passed is the format itself: the
 * reader has no field names to go by.
 */
#include "cloud/levels/BubbleLevelInfo.h"

#include <span>

#include "engine/base/Text.h"
#include "platform/calls/StorageCalls.h"

namespace quorrix {
namespace {

constexpr const char* kStatisticsVersion = "1|";
constexpr size_t kLongestLevelName = 51;

// The result points into the vector, so adding a level to the same list may leave it dangling.
const BubbleSubLevelInfo* entryAt(const std::vector<BubbleSubLevelInfo>& levels, int index) {
    return index >= 0 && std::cmp_less(index, levels.size()) ? &levels[size_t(index)] : nullptr;
}

// For example, first "3" with the rest {7, 2} gives "1|3,7,2".
std::string statisticsText(const std::string& first, std::span<const int> rest) {
    std::string text = kStatisticsVersion + first;
    for (const int value : rest) text += concat(",", value);
    return text;
}

}  // namespace

void BubbleLevelInfo::addSubLevel(BubbleSubLevelInfo level) { subLevels.push_back(std::move(level)); }
void BubbleLevelInfo::addUnlockLevel(BubbleSubLevelInfo level) { unlockLevels.push_back(std::move(level)); }
const BubbleSubLevelInfo* BubbleLevelInfo::getSubLevel(int index) const { return entryAt(subLevels, index); }
const BubbleSubLevelInfo* BubbleLevelInfo::getUnlockLevel(int index) const { return entryAt(unlockLevels, index); }
bool BubbleLevelInfo::isSupported() const { return apiVersion >= SNSGameHelper_getFeldrinCurAPIVersion(); }

std::string BubbleUnlockEpisodeStatInfo::getDataStr() const {
    return statisticsText(toText(episode),
                          std::array{unlockLevelId, questsBeaten, livesUsed, unlockFlag, secondsSpent});
}

std::string BubbleLevelStatInfo::getDataStr() const {
    return statisticsText(name.substr(0, kLongestLevelName), values);
}

}  // namespace quorrix
