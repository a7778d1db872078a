// Hands the input over as the save, runs the readers and checks of the data store on it, and pulls it back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/GVDataManager.h"
#include "data/GameUtils.h"
#include "data/JsonConverter.h"
#include "data/UserDataManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "platform/AppState.h"
#include "support/LevelWorlds.h"
#include "support/Paths.h"
#include "support/ScriptedHelper.h"

namespace quorrix {
namespace {

// Tried wherever a method takes an index; -1 can never be a place in a list.
constexpr int kIndices[] = {-1, 0, 2};

// Most amounts passed in are ones the store has just read from the save, so extreme numbers there
// go through the sums as well. All the silver is spent at once, and a jewel count of 9 is set to
// 4. Results are dropped, as surviving the calls is the test.
void usePlayer(GVDataManager& store) {
    store.useMoney(store.getSilverNum(), "item");
    store.setJewelNum(store.getJewelNum() / 2);
    store.addHeartNolimit(store.getMaxLife());
    store.addUnlimitLifeTime(store.getTicketNum());
    store.getUserIcon();
    store.getSaveIDStr();
    store.checkNewTutorial();
    store.checkNewTutorial("help");
    store.addPetFood(5, store.getMushroomNum());
    store.rewardAchievement(4, 2, 0);
    for (const int index : kIndices) {
        store.addItem(index, store.getBoosterAmountByTimeLimit(index));
        store.removeBoosterAmountByTimeLimit(index, 1);
        store.resetBoosterTimer(index);
        store.getInviteReward(index);
    }
    store.clearTLBoosterByTime();
}

// Asks its questions first, while the level is still the one the run began with, and moves
// afterwards: to a fixed level, then to the furthest one the save claims, which may be any number.
void useLevels(GVDataManager& store) {
    store.getAllStarsFromSave();
    store.getCurSumStarNum();
    store.getStarSkipName(3, 1);
    store.getGameMode();
    store.isAllLevelCompleted();
    store.isPreLevelBeaten();
    store.isWorldBeaten(true);
    store.isCanNextWorld();
    store.isUnLockCar();
    store.getUnlockBoostNum();
    store.addFailCount();
    store.setbalanceCount(store.getbalanceCount());
    store.haveNewBranchLevel();
    store.haveNewJelly();
    store.checkGoldReturn();
    store.checkOldPlayer146();
    store.setLevelTo(11);
    store.setLevel(store.getFurthestWorld(), store.getFurthestLevel(), true, false, 1);
    store.addWorldLifeUsed(1);
    store.unlockWorld(true);
}

// Runs the daily and weekly checks before the rewards and spins. A spin is added before one is
// used, so that using one does not depend on what the save brought.
void useActivities(GVDataManager& store) {
    store.checkStateToday();
    store.checkStateWeek();
    store.checkWeekActivityChanceClean();
    store.checkSwingTreeNum();
    store.getDailyRewardLevel();
    store.setLoginRewardStatus(true, false);
    store.getSpinPrizes();
    store.addSpinTimes();
    store.useSpinTimes();
    store.updateNextStarRewardIndex();
    store.cleanMarkEveryDayData();
    store.saveTaskEveryDayData();
    store.addPlayGameTime();
    store.getDiscountSurplusTime();
    store.checkWorkingIceCream();
    store.checkWillHaveIceCream(true);
    store.getCurIceBoxAllNum();
    store.getMaxIceBoxSpace();
}

// The messages are taken in before the lists of senders and askers are read, so those readers have
// the hostile entries to work on.
void useFriends(GVDataManager& store) {
    // The save is as good a source of hostile replies as any.
    const auto reply = JsonConverter::dictionaryFrom(store.getUserSaveString());
    store.getMessage(reply);
    store.getSendHeartMessages();
    store.getOnlyAskFriends();
    store.getOnlySendHeartFriends();
    store.delRecommendFriendsDate(1);
    store.getRecommendFriends(reply);
    store.getIconData(reply);
    store.addMessageGMOwn(1, "gift");
    store.getRequestFriendMessages();
}

// Works on the second store of player data. The best score it holds is passed back in to be
// ranked, and the unit and group calls use fixed names and numbers that the data need not contain.
void useProgress(UserDataManager& user) {
    user.setCurrentDay(1);
    user.setLastLoginTime(1);
    user.getScorePercent("tetris", user.getBestScore(GameType::Tetris));
    GameUtils::getProgressOfLevel();
    user.getNickName();
    user.getCurrentTask();
    user.removeGroup(4);
    user.isUnitTimerCompleted("dog");
    user.getUnitInfo("dog");
    user.getFeedbackIdString();
    user.getMaxOpenendArea();
}

// Runs once, from the static in the entry point, and isolates the process before anything else.
// The log is silenced and the clock stands still, so the same input takes the same path through
// the timers and day checks on every run. The helper is static because the reference to it
// outlives this call.
test::ScriptedHelper& prepare() {
    test::isolateProcess();
    log::setSink([](log::Priority, std::string_view, std::string_view) {});
    Clock::replace([] { return 1'797'422'400.0; });
    gInitialized = true;
    static test::ScriptedHelper java;
    java.recording = false;
    // Pulling the text on each of some fifty requests would be most of a run.
    java.answer("saveGame", {});
    test::offerWorlds(java, {10, 12, 8});
    return java;
}

}  // namespace
}  // namespace quorrix

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quorrix;
    static test::ScriptedHelper& java = prepare();
    GVDataManager& store = *GVDataManager::sharedManager();

    // The store is shared by all inputs, and useLevels leaves it at the furthest level of the last
    // save. Going back to the start makes a run depend on its own input, so that a crash can be
    // repeated from one file.
    store.setLevel(0, 0, false, false, 0);
    // The length goes along with the pointer, since the input has no closing zero and may hold
    // zero bytes.
    java.pushSave({reinterpret_cast<const char*>(data), size});
    store.readIceCreamData();
    usePlayer(store);
    useLevels(store);
    useActivities(store);
    useFriends(store);
    useProgress(*UserDataManager::getInstance());

    // Whatever came in, what goes out is a save that the next start accepts.
    const auto pulled = JsonConverter::dictionaryFrom(java.pullSave());
    // The save must parse, and its "cnt" must equal the store's own count, which is read after the
    // pull. A save that is well formed but out of step with the store therefore fails too.
    if (!pulled || pulled->getInt("cnt") != store.getSaveExp()) std::abort();
    ReleasePool::drain();
    return 0;
}
