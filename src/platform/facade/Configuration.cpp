/*
 * Reads remote settings from the Java side, supplies built-in defaults for those that are missing,
 * and answers experience questions from a table built at compile time. The remote texts go through
 * remoteText, and the two activity periods through a further check of their length. The experience
 * functions use no remote data, so their results are the same on every call.
 */
#include "platform/facade/Configuration.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/base/Numbers.h"
#include "platform/calls/StorageCalls.h"

namespace quorrix {
namespace {

/// Two dates of the form yyyy:mm:dd with a comma between them.
constexpr std::size_t kDateWindowLength = 21;

// The table has one more entry than this, so that a level can serve directly as the index.
constexpr int kTopLevel = 99;
constexpr int kExperienceAddupDivisor = 100;

// Each entry adds 160 * level * level + 150 to the one before: level 0 holds 0, level 1 holds 310
// and level 2 holds 310 + 790 = 1100. The last entry is 52550850, well within an int; a higher top
// level or steeper formula needs that checked again.
constexpr auto kExperienceOfLevel = [] {
    std::array<int, kTopLevel + 1> table{};
    for (std::size_t level = 1; level < table.size(); ++level) {
        table[level] = table[level - 1] + static_cast<int>(160 * level * level + 150);
    }
    return table;
}();

// The fallback stands in only for an absent text. A text that is present but empty is returned as
// it is.
std::string remoteText(const char* key, const char* fallback) {
    return SNSGameHelper_getConfigString(key).value_or(fallback);
}

std::string remoteDateWindow(const char* key, const char* fallback) {
    const std::string window = remoteText(key, fallback);
    // 10 + 1 + 10 characters make 21. Only the length is tested, which also sends an empty text to
    // the fallback.
    return window.size() == kDateWindowLength ? window : fallback;
}

// Any list number other than 0 and 1, negative ones included, selects list A.
const char* giftListKey(int list) {
    switch (list) {
    case 0: return "kGiveFriendGiftListC";
    case 1: return "kGiveFriendGiftListB";
    default: return "kGiveFriendGiftListA";
    }
}

}  // namespace

// The remote configuration

int SNSFunction_getRemoteConfigInt(const char* key) { return SNSGameHelper_getConfigInt(key); }
OptionalText SNSFunction_getRemoteConfigString(const char* key) { return SNSGameHelper_getConfigString(key); }
OptionalText SNSFunction_getSystemInfoString(const char* key) { return SNSGameHelper_getConfigString(key); }
int SNSFunction_checkFeature(int /*feature*/) { return 0; }
OptionalText SNSFunction_getServerDomain() { return std::nullopt; }
OptionalText SNSFunction_shieldLibray() { return std::nullopt; }

std::string SNSFunction_getLocalizedString(const char* key, const char* fallback) {
    const std::string text = SNSGameHelper_getLocalizedString(key).value_or("");
    // Unlike remoteText, this replaces an empty text too, and a null fallback becomes an empty
    // text.
    return text.empty() ? orEmpty(fallback) : text;
}

// Remote texts with built-in defaults

std::string SNSFunction_getActivityTime() { return remoteDateWindow("QuellmireActivityMain", "2016:05:23,2016:06:12"); }
std::string SNSFunction_getDiscountTime() { return remoteDateWindow("QuellmireDiscountMain", "2016:06:01,2016:06:03"); }

std::string SNSFunction_getMessageGM() {
    return remoteText("QuellmireGMReward", "Ver:1;GVer:1.4.2;State:A gift just for you.;Dia:20;Heart:6;Item1:0;");
}

std::string SNSFunction_getGitCodeData() { return remoteText("kStoreAttributesForCode", "0"); }
std::string SNSFunction_getLimitedDiscountEnable() { return remoteText("kLimitedTimeDiscountEnable", "0"); }
std::string SNSFunction_getWhatIsNewData() { return remoteText("kServerAttributesWhatIsNewData", ""); }
std::string SNSFunction_getWhatIsNewDataCn() { return remoteText("kServerAttributesWhatNewDataCn", ""); }
std::string SNSFunction_getActivityData() { return remoteText("kServerAttributesActivityData", ""); }
std::string SNSFunction_getNoticeData() { return remoteText("kServerAttributesNoticeData", ""); }
std::string SNSFunction_getNoticeDataCn() { return remoteText("kServerAttributesNoticeDataCn", ""); }

std::string SNSFunction_getFriendGiftData(int list) {
    return remoteText(giftListKey(list),
                      "101,50,3;101,100,10;101,500,30;101,5000,10;101,10000,3;"
                      "50001,1,30;50002,1,10;50003,1,2;50004,1,1;50005,1,1");
}

// The experience table

int SNSFunction_getPindrelExpOfLevel(int level) {
    return kExperienceOfLevel[static_cast<std::size_t>(std::clamp(level, 0, kTopLevel))];
}

int SNSFunction_getPindrelExpOfLevelAddup(int count) {
    std::int64_t sum = 0;
    // Stops below both `count` and the top level; a count of 1 or less adds nothing. For a count
    // of 3 it adds 310 + 1100 = 1410, which the division below turns into 14.
    for (int level = 1; level < std::min(count, kTopLevel); ++level) {
        sum += SNSFunction_getPindrelExpOfLevel(level);
    }
    // Levels from 99 up count as level 99 each. A count of 101 adds the last entry twice, for
    // levels 99 and 100. The product is formed in 64 bits because an int would overflow at about
    // 41 such levels.
    if (count > kTopLevel) {
        sum += std::int64_t{count - kTopLevel} * kExperienceOfLevel.back();
    }
    return saturate<int>(sum / kExperienceAddupDivisor);
}

int SNSFunction_getPindrelLevelOfExp(int /*experience*/) { return 0; }

}  // namespace quorrix
