/*
 * Turns the Java side's level descriptions into BubbleLevelInfo objects and passes statistics back
 * as text. A description is fetched by index and type, cached as a string, and parsed afresh on
 * each request, so every caller owns a separate object. The counts are read before the levels,
 * because they bound the numbered keys that are then looked up. The end of a sync only raises
 * gLevelSyncDone.
 */
#include "cloud/levels/LevelService.h"

#include <algorithm>
#include <map>
#include <optional>

#include "cloud/levels/LevelServiceCalls.h"
#include "data/JsonConverter.h"
#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace quorrix {
namespace {

/// A bound on the counts that a description may claim, each of which is walked.
constexpr int kMostLevelsPerEpisode = 10000;

// A negative count becomes 0, which keeps the later conversion to size_t from turning it into a
// huge size.
int levelCount(const Dictionary& description, const char* key) {
    return std::clamp(description.getInt(key), 0, kMostLevelsPerEpisode);
}

/// Reads the keys "<kind>Level<n>", "<kind>ID<n>" and "<kind>Time<n>"; nothing when the first is absent.
std::optional<BubbleSubLevelInfo> readLevel(const Dictionary& description, const char* kind, int number) {
    // The kind "sub" and number 3 give "subLevel3", "subID3" and "subTime3". Only the first
    // decides whether the level exists; the ID and the time are read as text and converted.
    const OptionalText content = description.findString(concat(kind, "Level", number));
    if (!content) return std::nullopt;
    return BubbleSubLevelInfo(leadingInt(description.getString(concat(kind, "ID", number))),
                              leadingInt(description.getString(concat(kind, "Time", number))), *content);
}

void place(BubbleSubLevelInfo& level, std::string_view position) {
    std::vector<std::string> coordinates;
    splitByAny(position, ",", coordinates);
    // Fewer than two pieces, as from an empty position, leave x and y at 0. Pieces after the
    // second are ignored.
    if (coordinates.size() < 2) return;
    level.x = float(leadingDouble(coordinates[0]));
    level.y = float(leadingDouble(coordinates[1]));
}

void readLevels(const Dictionary& description, BubbleLevelInfo& episode) {
    std::vector<std::string> positions;
    splitByAny(description.getString("subLevelPosList"), "|", positions);
    // Makes the list exactly as long as the loop below: missing positions become empty strings and
    // surplus ones are dropped, so the index number - 1 is always in range.
    positions.resize(size_t(episode.subLevelCount));
    for (int number = 1; number <= episode.subLevelCount; ++number) {
        // A missing level is skipped but its number still counts, so subLevel3 keeps the third
        // position even when subLevel2 is absent. Its index in the episode's list then becomes 1,
        // not 2.
        if (auto level = readLevel(description, "sub", number)) {
            place(*level, positions[size_t(number - 1)]);
            episode.addSubLevel(std::move(*level));
        }
    }
    for (int number = 1; number <= episode.unlockLevelCount; ++number) {
        if (auto level = readLevel(description, "unlock", number)) episode.addUnlockLevel(std::move(*level));
    }
}

}  // namespace

const String* BubbleServiceFunction_getLevelInfoString(int index, int type) {
    static Immortal<std::map<std::string, Ptr<String>>> cache;
    // Index 4 of type 1 is stored under "1-4", so the two types never share an entry.
    const std::string key = concat(type, "-", index);
    if (const auto cached = cache->find(key); cached != cache->end()) return cached->second;

    const OptionalText text = BubbleServiceHelper_getLevelAtIndex(index, type);
    if (!text) {
        log::debug("infoStr is NULL.");
        return nullptr;
    }
    // The cache's own Ptr keeps the string alive behind the raw pointer that is returned. A failed
    // fetch leaves before this line, so it is never stored.
    return cache->emplace(key, make<String>(*text)).first->second;
}

std::unique_ptr<BubbleLevelInfo> BubbleServiceFunction_getLevelInfo(int index, int type) {
    auto episode = std::make_unique<BubbleLevelInfo>();
    const String* text = BubbleServiceFunction_getLevelInfoString(index, type);
    if (text == nullptr) return episode;
    log::debug("Level Info String: ", text->value());
    const Ptr<Dictionary> description = JsonConverter::dictionaryFrom(text->value());
    if (!description) {
        log::warning("the description of episode ", type, "-", index, " is not a JSON object");
        return episode;
    }

    episode->id = description->getInt("id");
    episode->name = description->getString("name");
    episode->etime = description->getInt("etime");
    episode->blockID = description->getInt("blockID");
    episode->subLevelCount = levelCount(*description, "subLevelCount");
    // The last world has nothing to unlock. Episodes of the other type are held against the same count.
    const bool isLast = int64_t{index} + 1 == BubbleServiceFunction_getLevelCount(kWorldEpisodes);
    // With five worlds, index 4 gives 4 + 1 == 5, so the count stays 0 and no unlock keys are
    // read, whatever the description claims.
    episode->unlockLevelCount = isLast ? 0 : levelCount(*description, "unlockLevelCount");
    log::debug("BubbleServiceFunction_getLevelInfo ID=", episode->id, " sublevelcount=", episode->subLevelCount,
               ", unlocklevelcount=", episode->unlockLevelCount);
    // Must come after both counts are set, since readLevels takes its loop bounds from the
    // episode.
    readLevels(*description, *episode);
    return episode;
}

int BubbleServiceFunction_getLevelCount(int type) { return BubbleServiceHelper_getLevelCount(type); }
OptionalText BubbleServiceFunction_getLevelImagePath(int index) { return BubbleServiceHelper_getLevelImagePath(index); }
void BubbleServiceFunction_startLoadLevels() { BubbleServiceHelper_startLoadLevels(); }
void BubbleServiceFunction_onLoadLevelComplete() { gLevelSyncDone = true; }
bool BubbleServiceFunction_hasUnsupportLevels() { return BubbleServiceHelper_hasUnsupportLevels(); }
bool BubbleServiceFunction_isUpdateReady() { return false; }

void BubbleServiceFunction_sendEpisodeStats(const BubbleUnlockEpisodeStatInfo* stats) {
    // The temporary string lives until the end of the full expression, so the pointer stays valid
    // throughout the call but not beyond it.
    if (stats) BubbleServiceHelper_sendEpisodeStats(stats->getDataStr().c_str());
}

void BubbleServiceFunction_sendLevelStats(const BubbleLevelStatInfo* stats) {
    if (stats) BubbleServiceHelper_sendLevelStats(stats->getDataStr().c_str());
}

void BubbleServiceFunction_sendWaveStats(const GameWaveStatInfo* /*stats*/) {}

void splitByAny(std::string_view text, std::string_view delimiters, std::vector<std::string>& pieces) {
    // The position found is relative to what is left of the text, and each round cuts off the
    // piece together with its delimiter. "a,,b" split at "," gives "a", "" and "b"; the last piece
    // is added after the loop.
    for (size_t end; (end = text.find_first_of(delimiters)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
}

}  // namespace quorrix
