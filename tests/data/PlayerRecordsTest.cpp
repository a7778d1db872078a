/*
 * Checks the player's stocks, timers, purchases, achievements and profile, and the search for the
 * next tutorial. The first group changes the store and reads back the saved JSON together with the
 * counts, saves and menu refreshes it caused. Time is the fixture's "now", so expiry is tested by
 * assigning to it. TutorialSearch replaces the packaged tutorial file and hands over a save before
 * searching. A search first finishes the tutorial that the previous one activated, so the order of
 * searches is part of each expectation.
 */
#include <climits>

#include "data/StoreFixture.h"
#include "engine/files/KeyValueStore.h"
#include "ui/layer/DialogManager.h"
#include "ui/layer/XDialog.h"

namespace quorrix::test {
namespace {

using PlayerRecords = StoreFixture;

TEST_F(PlayerRecords, GoldIsSpentByMagnitudeAndOnlyWhenThereIsEnough) {
    store->setGoldNum(100, false);
    EXPECT_EQ(effects(), (Effects{.counted = 1}));
    // The sign is dropped, so -30 spends 30 and leaves 70.
    EXPECT_TRUE(store->useMoney(-30, "hint"));
    EXPECT_EQ(effects(), (Effects{.counted = 1, .refreshes = 1}));
    EXPECT_FALSE(store->useMoney(71, "hint"));
    // INT_MIN has no positive counterpart in an int, so its magnitude must not wrap into something
    // affordable. A refusal leaves the gold, the counter and the menu alone.
    EXPECT_FALSE(store->useMoney(INT_MIN, "hint"));
    EXPECT_EQ(saved("goldbar"), "70");
    EXPECT_EQ(effects(), Effects{});
}

TEST_F(PlayerRecords, TheLifeLimitRisesWithAnUpgradeOrAVideo) {
    // 40 lives are full at first and no longer after the upgrade, so the limit has moved above 40.
    // The video flag alone gives a limit of 50.
    handOver(R"("life":40,"maxlifeunlock":2)");
    EXPECT_TRUE(store->isLifeFull());
    store->upgradeLife();
    EXPECT_FALSE(store->isLifeFull());
    handOver(R"("life":40,"isWatchVideoAd":1)");
    EXPECT_EQ(store->getMaxLife(), 50);

    // 40 + INT_MAX would overflow; the sum stops at INT_MAX instead.
    store->addHeartNolimit(INT_MAX);
    EXPECT_EQ(store->getLifeNum(), INT_MAX);
    EXPECT_EQ(effects(), (Effects{1, 1, 1}));
    store->resetNextLifeTime();
    // The next life is due 300 seconds after the timer is reset.
    EXPECT_EQ(store->getRemainTime(store->getNextLifeTime()), 300);
}

TEST_F(PlayerRecords, UnlimitedLivesExtendFromNowOrFromTheirEnd) {
    // The period has already run out, so the 30 minutes start from now and not from the old end.
    // The invite rewards below are added to the end of the running period.
    store->setUnlimitLifeTime(now - 50);
    store->addUnlimitLifeTime(30);
    EXPECT_EQ(store->getUnlimitLifeTime(), now + 1800);
    store->getInviteReward(1);
    // Reward 1 is already marked, so asking again adds nothing, and -1 is ignored. Rewards 1 and 3
    // together bring 21600 seconds, and the skipped index 2 is filled with 0.
    store->getInviteReward(1);
    store->getInviteReward(3);
    store->getInviteReward(-1);
    EXPECT_EQ(store->getUnlimitLifeTime(), now + 1800 + 21600);
    EXPECT_EQ(saved("invitereward"), "[0,1,0,1]");
}

TEST_F(PlayerRecords, SpendingJewelsReachesVipTiersOnce) {
    handOver(R"("jewel":20000)");
    // Setting a lower number is what counts as spending: the difference of 150 goes into
    // allCostJewelNum and earns 1800 seconds of unlimited lives.
    store->setJewelNum(store->getJewelNum() - 150);
    EXPECT_EQ(saved("allCostJewelNum"), "150");
    EXPECT_EQ(store->getUnlimitLifeTime(), now + 1800);
    EXPECT_EQ(effects(), (Effects{.counted = 2, .saves = 2, .refreshes = 1}));

    // Gaining jewels does not lower the total spent. It is 150 + 9849 = 9999 after the next line,
    // one short of level 5, which the single jewel further down completes.
    store->setJewelNum(store->getJewelNum() + 10);
    store->setJewelNum(store->getJewelNum() - 9849);
    EXPECT_EQ(store->getUnlimitLifeTime(), now + 1800 + 21600);
    EXPECT_EQ(store->getCurVipLevel(), 4);
    EXPECT_EQ(store->getBuyHeartNeedGold(), 1500);
    EXPECT_EQ(store->getIceCreamMachineDate(1, 2), 27);

    store->setJewelNum(store->getJewelNum() - 1);
    EXPECT_EQ(store->getCurVipLevel(), 5);
    EXPECT_EQ(store->getBuyHeartNeedJewel(), 40);
    EXPECT_EQ(store->getMaxApplyFriendNum(), 100);
    EXPECT_EQ(store->getIceCreamMachineDate(0, 2), 24);
    EXPECT_EQ(store->getIceCreamMachineDate(1, 2), 21);
    EXPECT_EQ(store->getIceCreamMachineDate(1, 4), 100);
}

TEST_F(PlayerRecords, AMissingStockCountsAsNothingInSums) {
    handOver(R"("materials":[5,5],"petFood":[1])");
    store->addItem(1, 3);
    // Food type 5 adds 3 to each of the three foods: [1] becomes [4,3,3], with the two missing
    // entries counted from 0.
    store->addPetFood(5, 3);
    store->addPetFood(4, 0);
    EXPECT_EQ(saved("boosters"), "[0,3]");
    EXPECT_EQ(saved("petFood"), "[4,3,3]");
    EXPECT_EQ(store->getAllMaterialNum(), 10);
}

TEST_F(PlayerRecords, TimeLimitedBoostersAreSpentOldestFirstAndLastADay) {
    // The times are deliberately out of order, so the oldest batch of booster 1 is neither the
    // first nor the last one added. "now" ends at 100.
    for (const int time : {101, 50, 100}) {
        now = time;
        store->addBoosterAmountByTimeLimit(time == 100 ? 2 : 1, 3);
    }
    EXPECT_EQ(store->getBoosterLeftTimeByTL(1), 50);
    store->removeBoosterAmountByTimeLimit(1, 2);
    EXPECT_EQ(store->getBoosterAmountByTimeLimit(1), 5);
    store->removeBoosterAmountByTimeLimit(1, 2);
    store->removeBoosterAmountByTimeLimit(9, 1);
    EXPECT_EQ(effects().counted, 6);
    // The batch from 100 is exactly 86400 seconds old and goes, while the one from 101 is a second
    // younger and stays. It still holds all 3, so the removals were taken from the batch of time
    // 50.
    now = 86500;
    store->clearTLBoosterByTime();
    EXPECT_EQ(saved("tls"), R"([{"type":1,"time":101,"num":3}])");
    EXPECT_EQ(store->getBoosterLeftTimeByTL(2), -1);
}

TEST_F(PlayerRecords, ABoosterTimerStartsOnce) {
    const int start = now;
    store->resetBoosterTimer(1);
    now += 10;
    // A running timer is not restarted, so the end stays 43200 seconds after the first start.
    // Booster 0 is filled in as -1, the value for no timer.
    store->resetBoosterTimer(1);
    EXPECT_EQ(saved("boostertime"), fill("[-1,%d]", start + 43200));
    store->stopBoosterTimer(1);
    EXPECT_EQ(store->getBoosterTime(1), -1);
    EXPECT_EQ(effects(), (Effects{.counted = 1}));
}

TEST_F(PlayerRecords, AchievementsPayIntoTheSaveAndProgressOnTheDevice) {
    store->rewardAchievement(0, 0, 3);
    store->rewardAchievement(4, 2, 0);
    store->rewardAchievement(0, 9, 0);
    store->rewardAchievement(0, 0, 6);
    EXPECT_EQ(saved("petFood") + saved("silverbar") + saved("goldbar") + saved("exp"), "[20]101050");
    EXPECT_EQ(effects().saves, 4);
    EXPECT_EQ(store->getAchievementNeedData(1, 6, 2), 70);

    // -1 stands for data that was never set.
    EXPECT_EQ(store->getAchievementData(1, 2, 3), -1);
    store->setAchievementData(1, 2, 3, 40);
    store->setAchievementLevel(2, 5);
    // A second store reading the same file proves that the values are already on disk, apart from
    // the player's save.
    const KeyValueStore nextRun(store->getUserFilePath("values.txt"));
    EXPECT_EQ(nextRun.getInt("AchievementData1_2_3", 0), 40);
    EXPECT_EQ(nextRun.getInt("AchievementLevel2", 0), 5);

    EXPECT_FALSE(store->addEnergy(3));
    EXPECT_TRUE(store->addEnergy(3));
    EXPECT_EQ(store->getCurEnergyNum(), 4);
}

TEST_F(PlayerRecords, AnIconOutOfRangeIsDrawnAgain) {
    handOver(R"("usericon":9)");
    // Reading replaces the invalid 9 with an icon from 1 to 6 and stores it, so it stays the same
    // afterwards. Setting 7 is refused and keeps the drawn one.
    const int icon = store->getUserIcon();
    store->setUserIcon(7);
    EXPECT_THAT(icon, testing::AllOf(testing::Ge(1), testing::Le(6)));
    EXPECT_EQ(saved("usericon"), toText(icon));
    EXPECT_FALSE(store->getUserName());
    store->setUserName("Ana");
    EXPECT_EQ(saved("username"), R"("Ana")");
    EXPECT_EQ(effects(), (Effects{.saves = 1}));
}

class TutorialSearch : public StoreFixture {
protected:
    // The file is put in place before the hand-over, so the save is loaded with the new list
    // already there.
    void offer(const std::string& tutorials, const std::string& save = "") {
        shadowFile("data/tutorial_android.dat", R"({"tutorials":[)" + tutorials + "]}");
        handOver(save);
    }

    /// The id of the tutorial that the search activates, or 0.
    int search(std::optional<std::string_view> event = std::nullopt) {
        store->checkNewTutorial(event);
        return store->getActiveTutorial() ? store->getActiveTutorial()->getInt("tid") : 0;
    }
};

TEST_F(TutorialSearch, WalksTheOpenTutorialsInOrderAndFinishesEach) {
    offer(R"({"tid":1,"phase":[{}]}, {"tid":2,"basetid":3,"phase":[{}]}, {"tid":3,"repeat":1,"phase":[{}]},
             {"tid":4,"phase":[{"booster":1}]}, {"tid":5,"event":"won","seed":8,"phase":[{}]}, {"phase":[{}]},
             {"tid":6,"phase":[]}, {"tid":7,"ui":"shop","phase":[{}]})",
          R"("tutorials":[1])");
    EXPECT_EQ(store->getTutorialContinueID(2)->intValue(), 3);
    // A braced list is evaluated from left to right, which fixes the order of the searches.
    // Tutorial 2 waits for its base 3, so 3 comes first; 5 needs the event; 7 needs the shop
    // dialog.
    EXPECT_THAT((std::vector{search(), search(), search(), search("won"), search("won")}),
                testing::ElementsAre(3, 2, 0, 5, 0));
    EXPECT_EQ(saved("tutorials"), "[1,3,2,5]");
    EXPECT_EQ(saved("boosters"), "[0,0]");
    EXPECT_EQ(store->getCurrentRandomSeed(), 8);

    // After the list is set up again, tutorial 3 is found once more although it is already saved
    // as done; it is the one with "repeat".
    store->initTutorial();
    EXPECT_EQ(search(), 3);
    handOver("");
    EXPECT_EQ(search(), 1);
    EXPECT_EQ(saved("tutorials"), "[]") << "the last save's active tutorial was finished in this one";
}

TEST_F(TutorialSearch, TestsTheDialogAndItsState) {
    offer(R"({"tid":1,"ui":"gold","phase":[{}]}, {"tid":2,"ui":"shop","uiState":1,"phase":[{}]},
             {"tid":3,"ui":"shop","uiState":0,"phase":[{}]}, {"tid":4,"ui":"shop","phase":[{}]})");
    const auto dialog = make<XDialog>();
    // Registering the dialog is not enough: nothing is due until it is the current one. Tutorial 2
    // is then passed over for its uiState, and 4, which names no state, accepts the dialog.
    DialogManager::getInstance()->setNode("shop", dialog);
    EXPECT_EQ(search(), 0);
    DialogManager::getInstance()->setCurrentDialog(dialog);
    EXPECT_THAT((std::vector{search(), search(), search()}), testing::ElementsAre(3, 4, 0));
}

TEST_F(TutorialSearch, TheEventWorldStandsForTheFirstOnlyUntilALevelTestHasRun) {
    // Each row's record comes first and is not due; the one after it belongs to the event world.
    const struct {
        const char* earlier;
        bool laterDue;
    } rows[] = {
        {R"("basetid":9)", true},
        {R"("ui":"world")", true},
        {R"("world":1)", false},
        {R"("event":"won")", false},
        {R"("checkLevel":"next","world":1)", false},
        {R"("checkLevel":"next")", false},
        {R"("checkLevel":"pass","world":10000)", false},
    };
    for (const auto& row : rows) {
        offer(concat(R"({"tid":1,"phase":[{}],)", row.earlier, R"(}, {"tid":2,"world":10000,"phase":[{}]})"),
              R"("leveldata":{"0-0":{"beaten":1},"0-1":{"beaten":1}})");
        store->setLevel(0, 0, false, true, LevelSelection::kEventMode);
        // The rows reveal the order of the tests: basetid and ui reject a record before its level
        // is looked at, but the event is tested after it. Once a level test has run, the mode is
        // the world mode, and the later record no longer matches.
        EXPECT_EQ(search() == 2, row.laterDue) << row.earlier;
        EXPECT_EQ(store->getLevelSelection(), (LevelSelection{0, 0, false, true, LevelSelection::kWorldMode}))
            << row.earlier << " left the mode at " << store->getLevelSelection().mode;
    }
}

TEST_F(TutorialSearch, TestsTheLevel) {
    const struct {
        const char* condition;
        int selectedLevel;
        bool due;
    } rows[] = {
        {R"("world":0,"level":2)", 2, true},
        {R"("world":0,"level":2)", 3, false},
        {R"("world":10000)", 2, false},
        {R"("quest":1)", 2, false},
        {R"("checkLevel":"pass","level":3)", 7, true},
        {R"("checkLevel":"pass","level":4)", 4, false},
        {R"("checkLevel":"next")", 2, false},
        {R"("checkLevel":"next")", 7, true},
        {R"("checkLevel":"next")", 8, false},
    };
    for (const auto& row : rows) {
        // "pass" looks at the level named in the record, not the selected one: 0-3 is beaten and
        // passes while 7 is selected, but 0-4 fails even when selected.
        offer(concat(R"({"tid":1,"phase":[{}],)", row.condition, "}"),
              R"("leveldata":{"0-3":{"beaten":1},"1-0":{"beaten":1}})");
        store->setLevel(0, row.selectedLevel, false, true, 1);
        EXPECT_EQ(search() == 1, row.due) << row.condition << " on level " << row.selectedLevel;
        // The search may move the selection while testing, but must leave it as it was.
        EXPECT_EQ(store->getLevelSelection(), (LevelSelection{0, row.selectedLevel, false, true, 1}));
    }
}

}  // namespace
}  // namespace quorrix::test
