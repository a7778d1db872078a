/*
 * Sets up the player's store, takes over a loaded save and refreshes the level data after a sync.
 * The constructor loads what does not wait for the hand-over; loadGame then adopts the save and
 * resets the tutorial and level selection on top of it.
 */
#include "data/GVDataManager.h"

#include <algorithm>

#include "engine/files/Files.h"

namespace quorrix {
namespace {

void addSearchPath(const std::string& path) {
    auto paths = Files::instance().searchPaths();
    // Keeps a path that is already listed from being added a second time.
    if (std::ranges::find(paths, path) != paths.end()) return;
    paths.push_back(path);
    Files::instance().setSearchPaths(std::move(paths));
}

}  // namespace

GVDataManager* GVDataManager::sharedManager() {
    // Created on first use and never destroyed. Nothing the constructor runs may call
    // sharedManager(), as re-entering a local static's initialisation is undefined.
    static auto* const instance = new GVDataManager;
    return instance;
}

GVDataManager::GVDataManager() {
    addSearchPath("data");
    setRandomIceCreamData();
    gDelegate = this;
    reloadLevelData();
    loadLevelExp();
    loadIceCreamData();
}

void GVDataManager::loadGame(const char* text) {
    adoptSave(text);
    dropActiveTutorial();
    initTutorial();
    // Read after the save is adopted. Only the world and level move to the furthest reached;
    // quest, flag and mode are passed back unchanged.
    const LevelSelection before = getLevelSelection();
    setLevel(getFurthestWorld(), getFurthestLevel(), before.quest, before.extraFlag, before.mode);
}

void GVDataManager::readIceCreamData() {
    readCurIceCreamProgressData();
    readIceCreamOrderData();
    readOwnIceCreamData(kWaitingList);
    readOwnIceCreamData(kIceBoxList);
    readTaskEveryDayData();
    checkGameTime();
    readFbFriendsSendHeartData();
    checkActivityExchangeChance();
    readFriendsDateBySaveId();
    checkMatchDataReset();
    checkMatchWeekReset();
    readRecommendFriendsDate();
    readMessageGMWonDate();
    checkReliveUseAdDataRefresh();
    checkWatchVideoAdDataRefresh();
    readFriendActiveDate();
    checkCollectIcecreamDataRefresh();
    readFriendsAgreeIcecreamData();
    getAllFriends();
}

void GVDataManager::onLevelSyncFinished() { reloadLevelData(); }

}  // namespace quorrix
