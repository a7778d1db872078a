/*
 * Carries requests from the entry points to the shared `GVDataManager`, which holds the save and
 * the resources. Changes to gold and jewels are saved at once, and bought gold is then announced
 * through the notification center. Apart from the loading flag and the cached quest wait, no state
 * is kept here.
 */
#include "platform/GameConfig.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "data/GVDataManager.h"
#include "engine/base/Numbers.h"
#include "engine/base/Values.h"
#include "engine/events/NotificationCenter.h"
#include "platform/AppState.h"
#include "platform/facade/Calendar.h"
#include "platform/facade/Configuration.h"

namespace quorrix {
namespace {

constexpr int kDefaultQuestWaitHours = 8;

GVDataManager& store() { return *GVDataManager::sharedManager(); }

}  // namespace

std::unique_ptr<char[]> GameConfig::getGameData(std::unique_ptr<char[]> buffer, int capacity) {
    const std::string text = store().getUserSaveString();
    // The terminator needs a byte too: a text of 9 characters fits a capacity of 10 but not of 9.
    // The comparison is sign-aware, so a negative capacity counts as too small instead of turning
    // into a huge unsigned number.
    if (!buffer || std::cmp_greater_equal(text.size(), capacity)) {
        buffer = std::make_unique_for_overwrite<char[]>(text.size() + 1);
    }
    std::memcpy(buffer.get(), text.c_str(), text.size() + 1);
    return buffer;
}

// Null is handed on as an empty text.
void GameConfig::setGameData(const char* text) { store().loadGame(orEmpty(text)); }

void GameConfig::setGameDataFromFB(const char* text) { store().loadGameFromFB(orEmpty(text)); }

void GameConfig::addGameResource(ResourceType type, int amount) {
    switch (type) {
    case ResourceType::AddGold:
        store().setGoldNum(saturatingAdd(store().getGoldNum(), amount), true);
        // Saved before the post, so observers are told only once the new balance has gone to
        // `saveGame`.
        store().saveGame();
        NotificationCenter::getInstance().post(kGoldBoughtNotification);
        break;
    case ResourceType::AddJewelsReadGold:
        store().setJewelNum(saturatingAdd(store().getJewelNum(), amount));
        store().saveGame();
        store().setIapRewardNum(amount);
        break;
    // `amount` plays no part here.
    case ResourceType::SaveCounter: store().addSaveExp(); break;
    // Sets the level instead of adding to it, unlike the gold, jewel and life cases.
    case ResourceType::LevelProgress: store().setLevelTo(amount); break;
    case ResourceType::Lives:
        // Lives refresh the status bar, but this case does not call `saveGame` itself.
        store().setLifeNum(saturatingAdd(store().getLifeNum(), amount));
        store().updateStatusBar();
        break;
    default: break;
    }
}

int GameConfig::getGameResource(ResourceType type) {
    switch (type) {
    case ResourceType::AddGold: return -1;
    case ResourceType::AddJewelsReadGold: return store().getGoldNum();
    case ResourceType::SaveCounter: return store().getSaveExp();
    case ResourceType::LevelProgress:
        // World and level are combined into one running index.
        return store().getGlobalIndex(store().getFurthestWorld(), store().getFurthestLevel());
    case ResourceType::Score: return store().getCurrentScore();
    case ResourceType::MovesLeft: return store().getCurrentLeftMoves();
    case ResourceType::MovesUsed: return store().getCurrentUsedMoves();
    default: return 0;
    }
}

int GameConfig::dumpProtectedData(char* out, int size) {
    constexpr std::int32_t kMarker = -1;
    const std::array<std::int32_t, 6> record{kMarker,
                                             store().getGoldNum(),
                                             getGameResource(ResourceType::LevelProgress),
                                             getGameResource(ResourceType::Score),
                                             getGameResource(ResourceType::MovesLeft),
                                             getGameResource(ResourceType::MovesUsed)};
    // Writes the whole record or nothing. A caller can pass null to learn the size, which is 24
    // bytes.
    if (out != nullptr && std::cmp_greater_equal(size, sizeof record)) std::memcpy(out, record.data(), sizeof record);
    return sizeof record;
}

// Only announces the amount; no resource changes here.
void GameConfig::buyIAPCompletedNotification(int amount) {
    NotificationCenter::getInstance().post(kPurchaseCompletedNotification, make<Number>(amount));
}

void GameConfig::setIsLoadingDone() { isLoadingDone = true; }

int GameConfig::getQuestWaitingTime() {
    static int wait = 0;
    static std::int64_t computedAt = 0;
    const std::int64_t now = SNSFunction_getCurrentTime();
    // A `wait` of 0 means that nothing has been computed yet. It cannot persist, since zero hours
    // are replaced by the default below.
    if (wait == 0 || now - computedAt >= kSecondsPerHour) {
        const int hours = SNSFunction_getRemoteConfigInt("kQuestWaitHours");
        // A remote 0 counts as not set and gives 8 hours, which is 28800 seconds.
        wait = saturatingMul(hours == 0 ? kDefaultQuestWaitHours : hours, kSecondsPerHour);
        computedAt = now;
    }
    return wait;
}

}  // namespace quorrix
