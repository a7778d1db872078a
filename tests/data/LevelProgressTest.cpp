/*
 * Exercises level numbering, per-level records, the opening of worlds and the prices of relives
 * through the shared data store. Tests start from a handed-over save, select or beat levels, then
 * check getters or the JSON kept under paths such as "leveldata/0-1". Many store calls work on the
 * selected level, so the order of selecting and asking matters. Reading effects() also resets it,
 * so a check covers just what ran since the previous check or hand-over. The worlds have 10, 12
 * and 8 levels, and the first two have three quests each.
 */
#include <climits>

#include "data/StoreFixture.h"

namespace quorrix::test {
namespace {

class Levels : public StoreFixture {
protected:
    // The mode is 1 and the fourth flag off; tests that need other values call setLevel
    // themselves.
    void select(int world, int level, bool quest = false) { store->setLevel(world, level, quest, false, 1); }
    void beat(int world, int level, bool quest = false) {
        // setLevelBeaten has no level argument and writes to the selected one, so selecting comes
        // first. The level stays selected for the queries that follow.
        select(world, level, quest);
        store->setLevelBeaten(1);
    }
};

// Worlds and levels count from 0 but global numbers from 1: level 2-7 is 10 + 12 + 8 = 30, and 11
// is the first level of world 1. An unknown world gives 0, and a number past 30 gives (-1, -1).
TEST_F(Levels, AreNumberedAcrossWorlds) {
    EXPECT_EQ(store->getGlobalIndex(0, 0), 1);
    EXPECT_EQ(store->getGlobalIndex(2, 7), 30);
    EXPECT_EQ(store->getGlobalIndex(4, 0), 0);
    EXPECT_EQ(store->getIndexFromGlobalIndex(11), Vec2(1, 0));
    EXPECT_EQ(store->getIndexFromGlobalIndex(31), Vec2(-1, -1));
    EXPECT_EQ(store->getNextLevel(0, 8), (LevelPosition{0, 9}));
    EXPECT_EQ(store->getNextLevel(0, 9), (LevelPosition{1, 0}));
    // Level -1 is taken as the end of its world, so the first level of the following world comes
    // next.
    EXPECT_EQ(store->getNextLevel(1, -1), (LevelPosition{2, 0}));
    EXPECT_EQ(store->getNextLevel(2, 7), kNoLevel);
    // Three stars for each of the 30 levels and the 6 quests, 108 in all.
    EXPECT_EQ(store->getTotalStarsNumber(), 3 * (30 + 6));
}

TEST_F(Levels, DocumentsComeFromTheServiceTheDefaultOrAnEditableFile) {
    const std::string defaultLevel = toJson(fromJson(*Files::instance().read("initLevel.dat")));
    select(1, 4);
    // The number is world * 100 + level, and a quest adds 50, which makes quest 2 of world 1
    // number 152 further down.
    EXPECT_EQ(store->getGameMode(), 104);
    EXPECT_EQ(toJson(store->getSellingBooster()), "[0,1,3]");
    // Reading with true leaves an editable copy, 104.dat, in the user's folder. Later reads with
    // true return what that copy holds.
    EXPECT_EQ(toJson(store->getLevelData(true)), defaultLevel);
    EXPECT_TRUE(store->isFileExist(store->getUserFilePath("104.dat")));
    store->writeLocalLevelData(fromJson(R"({"edited":1})"), 1, 4, false);
    EXPECT_EQ(toJson(store->getLevelData(true)), R"({"edited":1})");

    // In event mode and with false, the default document comes back although 104.dat has been
    // edited.
    store->setLevel(1, 4, false, false, LevelSelection::kEventMode);
    EXPECT_EQ(toJson(store->getLevelData(false)), defaultLevel);
    EXPECT_EQ(store->getTmpLevelData(false)->getInt("gameMode"), 104);
    select(1, 2, true);
    EXPECT_EQ(store->getLevelID(), 152);
    // World 1 ends at level 11, so level 12 has neither an ID nor a document.
    select(1, 12);
    EXPECT_EQ(store->getLevelID(), -1);
    EXPECT_FALSE(store->getLevelData(false));
}

TEST_F(Levels, ReadingARecordCreatesIt) {
    // The last argument asks for the quest. A mere read writes a zeroed record and moves the
    // counter, even though world 2 has no quests.
    EXPECT_EQ(store->getStarNum(2, 5, 1), 0);
    EXPECT_EQ(saved("leveldata"), R"({"2-5Q":{"highscore":0,"stars":0,"stars2":0,"stars3":0,"unlocked":0}})");
    EXPECT_EQ(effects().counted, 1);

    select(2, 5, true);
    EXPECT_FALSE(store->isRewardGetted());
    store->setLevelBeaten(1);
    EXPECT_EQ(saved("leveldata/2-5Q/reward"), "0");
    // Neither isRewardGetted nor setLevelBeaten counts as a change, while the three calls below
    // add three counts and still no save.
    EXPECT_EQ(effects().counted, 0);
    store->getReward();
    store->getFailCount();
    store->addFailCount();
    EXPECT_EQ(saved("leveldata/2-5Q/failtimes"), "1");
    EXPECT_EQ(effects(), (Effects{.counted = 3}));
}

TEST_F(Levels, TheBalanceGoesToTheFollowingLevel) {
    // After a world's last level comes its own first quest, and after its last quest the first
    // quest of the next world. getNextLevel differs: it goes from 0-9 straight to 1-0.
    const struct {
        LevelSelection from;
        std::string to;
    } rows[] = {{{0, 8}, "0-9"}, {{0, 9}, "0-0Q"}, {{0, 1, true}, "0-2Q"}, {{0, 2, true}, "1-0Q"}};
    for (const auto& [from, to] : rows) {
        select(from.world, from.level, from.quest);
        store->setbalanceCount(4);
        EXPECT_EQ(saved("leveldata/" + to + "/balanceCount"), "4") << to;
    }
}

TEST_F(Levels, StarsAreSummedUpToTheFurthestLevel) {
    handOver(R"("furthestlevel":[1,1],"leveldata":{"0-0":{"stars":5,"stars2":1},"0-1":{"stars":-2},"0-9":{"stars":3},
                "0-0Q":{"stars":2},"1-0":{"stars":1,"stars3":1},"1-1":{"stars":1},"2-0":{"stars":3}})");
    // The sum of 8 takes the 5 stars of 0-0 as 3 and the -2 of 0-1 as stored. It ignores stars2
    // and stars3, and leaves out 2-0, which lies past the furthest level.
    EXPECT_EQ(store->getAllStarsFromSave(), 3 - 2 + 3 + 2 + 1 + 1);
    EXPECT_EQ(store->getCurSumStarNum(), 3 + 1 + 1 + 1);
}

TEST_F(Levels, MergingKeepsTheOwnFailCounts) {
    handOver(R"("leveldata":{"0-0":{"stars":1,"failtimes":2}})");
    // Text that does not parse changes nothing, so the two calls together cost one count and one
    // save. The merge takes over the stars, keeps the local failtimes of 2 instead of 9, brings in
    // 0-1 and drops "junk", which is no record.
    store->loadGameFromFB("not JSON");
    store->loadGameFromFB(R"({"0-0":{"stars":3,"failtimes":9},"0-1":{"stars":2},"junk":4})");
    EXPECT_EQ(saved("leveldata"), R"({"0-0":{"stars":3,"failtimes":2},"0-1":{"stars":2}})");
    EXPECT_EQ(effects(), (Effects{1, 1}));
}

TEST_F(Levels, TheFurthestLevelOnlyMovesForward) {
    handOver(R"("furthestlevel":[1,5])");
    store->setFurthestLevel(1, 3);
    store->setFurthestLevel(0, 9);
    EXPECT_EQ(effects().counted, 0);
    // Level -1 ranks above 1-5 but below the next world, so it is accepted here and then gives way
    // to 2-0.
    store->setFurthestLevel(1, -1);
    EXPECT_EQ(saved("furthestlevel"), "[1,-1]");
    store->setFurthestLevel(2, 0);
    EXPECT_EQ(saved("furthestlevel"), "[2,0]");
    EXPECT_EQ(effects().counted, 2);
}

TEST_F(Levels, GrantedProgressStarsLevelsAndOpensTheNextWorld) {
    handOver(R"("leveldata":{"0-2":{"stars":3}})");
    // The quest flag, fourth flag and mode are set to show what setLevelTo leaves behind: the
    // place and quest come back, but the fourth flag ends false and the mode 1.
    store->setLevel(2, 1, true, true, 2);
    store->setLevelTo(-1);
    EXPECT_EQ(effects(), Effects{});
    // Ten levels fill world 0 exactly, so world 1 is opened but not unlocked, and 1-0 gets no
    // record. The three stars of 0-2 are kept, not lowered to one.
    store->setLevelTo(10);
    EXPECT_EQ(saved("worldOpened"), R"({"0":1,"1":1})");
    EXPECT_EQ(saved("worldUnlocked"), R"({"0":1})");
    EXPECT_EQ(saved("leveldata/0-2"), R"({"stars":3})");
    EXPECT_TRUE(store->isLevelUnlocked(0, 9, 0));
    EXPECT_EQ(saved("leveldata/1-0"), "absent");

    // Number 15 is 10 + 5, which is level 1-4, the last one to receive a star.
    store->setLevelTo(15);
    EXPECT_EQ(saved("leveldata/1-4/stars"), "1");
    EXPECT_EQ(saved("leveldata/1-5"), "absent");
    EXPECT_EQ(store->getLevelSelection(), (LevelSelection{2, 1, true, false, 1}));
    EXPECT_EQ(effects().saves, 0);
}

TEST_F(Levels, AskingAboutAWorldCreatesItsEntries) {
    select(3, 0);
    // Asking about a world without an entry stores 0 for it, so these queries are not read-only
    // and the counter moves.
    EXPECT_FALSE(store->isWorldOpened());
    EXPECT_EQ(saved("worldOpened"), R"({"0":1,"3":0})");
    EXPECT_EQ(effects().counted, 2);
    EXPECT_FALSE(store->isWorldUnlocked());
    EXPECT_EQ(saved("worldUnlocked"), R"({"3":0})");
    EXPECT_EQ(effects().counted, 1);
}

TEST_F(Levels, UnlockingAWorldFromAQuestReportsItOnce) {
    beat(1, 0, true);
    beat(1, 2, true);
    store->resetWorldQuestBeginTime();
    store->addWorldLifeUsed(7);
    now += 600;
    // The second reset does not restart the clock: the report still gives 600 seconds since the
    // first. It also carries 152, the last quest beaten, and the 7 lives used.
    store->resetWorldQuestBeginTime();
    store->unlockWorld(true);
    store->unlockWorld(true);
    // Once the world is unlocked, further lives are no longer added, so the stored number stays 7.
    store->addWorldLifeUsed(1);
    EXPECT_THAT(java.firstArguments("reportToStatUnlockEpisode"), testing::ElementsAre("1|1,152,2,7,1,600"));
    EXPECT_EQ(saved("unlockWorldLife"), R"({"1":7})");
}

TEST_F(Levels, WorldsAndTheGameAreBeatenByTheirLastLevels) {
    // Only the last level counts: world 0 is beaten although 0-0 to 0-8 are not.
    beat(0, 9);
    EXPECT_TRUE(store->isWorldBeaten(false));
    EXPECT_FALSE(store->isWorldBeaten(true));
    EXPECT_TRUE(store->isBeatenBoss(1));
    EXPECT_FALSE(store->isBeatenBoss(2));
    // The first level has no predecessor and passes. Level 9 fails because 0-8 is unbeaten, and
    // index 10, one past the end, looks at 0-9.
    EXPECT_TRUE(store->isPreLevelBeaten(0, 0, 0));
    EXPECT_FALSE(store->isPreLevelBeaten(0, 9, 0));
    EXPECT_TRUE(store->isPreLevelBeaten(0, 10, 0));
    for (int quest = 0; quest < 3; ++quest) {
        EXPECT_FALSE(store->isChallengeCleared(0));
        beat(0, quest, true);
    }
    EXPECT_TRUE(store->isWorldBeaten(true));
    EXPECT_TRUE(store->isChallengeCleared(0));
    EXPECT_FALSE(store->isChallengeCleared(2)) << "it has no quests";
    EXPECT_FALSE(store->isGameCleared());
    // Beating the last level of the last world clears the game, although no level of world 1 has
    // been beaten.
    beat(2, 7);
    EXPECT_TRUE(store->isGameCleared());
    EXPECT_TRUE(store->isAllLevelCompleted());
}

TEST_F(Levels, AWorldThatGainedQuestsIsMarkedIfItsFirstIsBeaten) {
    // Both worlds grew from 2 quests to 3, but only 1-0Q is beaten, so just world 1 is marked. The
    // first call stores the new counts, which is why the second finds nothing new.
    handOver(R"("furthestlevel":[2,0],"branchlevelcount":{"0":2,"1":2},"leveldata":{"1-0Q":{"beaten":1}})");
    EXPECT_FALSE(store->haveNewJelly());
    EXPECT_TRUE(store->haveNewBranchLevel());
    EXPECT_EQ(saved("newjelly"), R"({"0":0,"1":1})");
    EXPECT_EQ(saved("branchlevelcount"), R"({"0":3,"1":3,"2":0})");
    EXPECT_TRUE(store->haveNewJelly());
    EXPECT_FALSE(store->haveNewBranchLevel());
}

TEST_F(Levels, TheNextWorldNeedsTheLastLevelMasteredOrAnOrder) {
    // The question is about going from world 0 to world 1, although 1-3 is selected: entry 9
    // belongs to level 0-9 and must be 3, and order 0 must be set. Once 1-0 is unlocked, the
    // answer is no even with the order.
    for (const auto& [save, may] : {std::pair{R"("completeLevelNum":[0,0,0,0,0,0,0,0,0,3])", true},
                                    {R"("completeLevelNum":[0,0,0,0,0,0,0,0,0,2])", false},
                                    {R"("unlockIceCreamOrders":[1,0])", true},
                                    {R"("unlockIceCreamOrders":[0,1])", false},
                                    {R"("unlockIceCreamOrders":[1],"leveldata":{"1-0":{"unlocked":1}})", false}}) {
        handOver(save);
        store->setLevel(1, 3, true, true, 2);
        EXPECT_EQ(store->isCanNextWorld(), may) << save;
        EXPECT_EQ(store->getLevelSelection(), (LevelSelection{1, 3, true, true, 1}));
    }
}

TEST_F(Levels, GatesOpenWithTheGlobalLevelNumber) {
    // The steps lie at 6, 8, 17 and 23, each tested with the number just below it. Numbers above
    // 10 use level indexes past the end of world 0.
    for (const auto& [number, boosters] :
         {std::pair{5, 0}, {6, 1}, {7, 1}, {8, 2}, {16, 2}, {17, 3}, {22, 3}, {23, 4}}) {
        select(0, number - 1);
        EXPECT_EQ(store->getUnlockBoostNum(), boosters) << number;
    }
    for (const bool passed : {false, true}) {
        // Level 2-3 has the global number 10 + 12 + 4 = 26, so function 3 is closed at 25 and open
        // at 26.
        handOver(passed ? R"("furthestlevel":[2,3])" : R"("furthestlevel":[2,2])");
        EXPECT_EQ(store->isOpenFuntion(3), passed);
        EXPECT_FALSE(store->isOpenFuntion(4));
        EXPECT_EQ(store->isUnLockIcecream(), passed);
        store->checkOldPlayer146();
        store->checkOldPlayer146();
        EXPECT_EQ(saved("isOpenedActivity"), passed ? "[1,1,1,1,1,1,1,1,1]" : "absent");
        // The repeated call adds nothing, and one count and one save occur even when
        // isOpenedActivity stays absent.
        EXPECT_EQ(effects(), (Effects{1, 1}));
    }
}

TEST_F(Levels, TheGoldReturnIsCountedOnce) {
    handOver(R"("furthestlevel":[0,4],"completeLevelNum":[3,1,3,3,3])");
    store->checkGoldReturn();
    store->checkGoldReturn();
    EXPECT_EQ(saved("goldReturnNum"), "3");
    // One save for two calls shows that the second leaves the stored result alone.
    EXPECT_EQ(effects(), (Effects{2, 1}));
}

TEST_F(Levels, StarPicturesAreNamedByTier) {
    const struct {
        int type, index, first, second, third, name;
    } rows[] = {
        {0, 2, 0, 0, 0, 110}, {0, 4, 3, 0, 0, 0},   {1, 0, 2, 0, 0, 110}, {1, 1, 0, 0, 0, 200}, {1, 2, 3, 0, 0, 221},
        {1, 3, 0, 0, 0, 222}, {2, 0, 3, 0, 0, 111}, {2, 0, 3, 1, 0, 211}, {2, 1, 3, 2, 0, 321}, {2, 1, 0, 3, 0, 322},
        {2, 2, 3, 2, 0, 331}, {2, 5, 0, 0, 0, 333}, {3, 0, 2, 0, 0, 110}, {3, 0, 3, 3, 0, 222}, {3, 1, 3, 1, 1, 311},
        {3, 1, 3, 2, 2, 331}, {3, 2, 0, 3, 0, 332}, {4, 0, 0, 0, 3, 333}, {-1, 1, 3, 3, 3, 0},
    };
    // All three star counts are set for every row because the rows share one save. The index can
    // change the name for equal stars: with 3 and 2 in type 2, index 1 gives 321 and index 2 gives
    // 331.
    for (const auto& row : rows) {
        store->setStarNum(row.first);
        store->setStarNum2(row.second);
        store->setStarNum3(row.third);
        EXPECT_EQ(store->getStarSkipName(row.type, row.index), row.name) << row.type << ", " << row.index;
    }
}

TEST_F(Levels, RelivesGetCheaperInARowAndTheVeryFirstIsFreeOutsideEvents) {
    EXPECT_EQ(store->getReliveGoldNum(), 0);
    store->setHolidayGameing(true);
    EXPECT_EQ(store->getReliveGoldNum(), 0) << "the holiday has not begun";
    // The range includes the fixture's date, 16 December 2026, and takes effect through
    // initActivityTime. From then on the holiday flag removes the free first relive.
    java.remoteConfig["QuellmireActivityMain"] = "2026:12:16,2026:12:20";
    store->initActivityTime();
    EXPECT_EQ(store->getReliveGoldNum(), 50);
    store->setHolidayGameing(false);
    EXPECT_EQ(store->getReliveGoldNum(), 0);
    store->setIsMatchGameing(true);
    EXPECT_EQ(store->getReliveGoldNum(), 50);
    store->setIsMatchGameing(false);

    // One relive on record ends the free offer. The price then depends on the number in a row: 50
    // up to zero, then 40, 35 and 30, and 25 from four on.
    store->setReliveNum(1);
    for (const auto& [inARow, price] : {std::pair{-1, 50}, {0, 50}, {1, 40}, {2, 35}, {3, 30}, {4, 25}, {7, 25}}) {
        store->setContinueReliveNum(inARow);
        EXPECT_EQ(store->getReliveJewelNum(), price) << inARow;
    }
}

}  // namespace
}  // namespace quorrix::test
