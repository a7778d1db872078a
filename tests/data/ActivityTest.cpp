/*
 * Tests the time-driven and reward rules of the store: daily and weekly resets, activity windows,
 * sign-in runs, spins and discounts. A test usually hands over a save as a fragment of JSON, moves
 * the clock, calls the store, and then compares the stored text and the gathered effects. Dates
 * are numbers of the form yymmdd, so 280229 is a leap day, while now counts seconds. Reading
 * effects() also empties them, so each comparison covers only what happened since the last
 * reading, and the order of calls within a test matters.
 */
#include <functional>
#include <map>
#include <set>

#include "data/StoreFixture.h"

namespace quorrix::test {
namespace {

using Activity = StoreFixture;

// The difference has no sign, so both orders of the dates must agree. 2100 is no leap year but
// 2000 is, and month 0 counts as January: 2000-0-1 to 2001-1-1 gives the 366 days of 2000.
TEST_F(Activity, DaysAreCountedByTheGregorianCalendar) {
    const struct {
        dateStruct a, b;
        int days;
    } rows[] = {
        {{2020, 3, 1}, {2021, 3, 1}, 365}, {{2024, 2, 28}, {2024, 3, 1}, 2}, {{2023, 2, 28}, {2023, 3, 1}, 1},
        {{2100, 2, 28}, {2100, 3, 1}, 1},  {{2000, 2, 28}, {2000, 3, 1}, 2}, {{2000, 0, 1}, {2001, 1, 1}, 366},
    };
    for (const auto& [a, b, days] : rows) {
        EXPECT_EQ(store->dateDiff(a, b), days) << a.year;
        EXPECT_EQ(store->dateDiff(b, a), days) << a.year;
    }
    setClock(kToday, 11, 59, 30);
    EXPECT_EQ(store->getLeftTimeBy24Hour(12), 30);
    now += 30;
    // At exactly noon the answer is the whole day until the next noon, not 0.
    EXPECT_EQ(store->getLeftTimeBy24Hour(12), 86400);
}

TEST_F(Activity, EachDailyCheckRunsOncePerDayAcrossTheEndsOfMonthsAndYears) {
    using Store = GVDataManager;
    const struct {
        std::function<void(Store*)> check;
        std::string stamp;
        std::map<std::string, std::string> resets;
        Effects effects;
    } rows[] = {
        {&Store::checkStateToday,
         "lastRewardTodayDate",
         {{"isCanRewardToday", "[1,1]"},
          {"cottonCandyNumToday", "0"},
          {"enterWeekActivityNum", "0"},
          {"weekActivityChanceState", "0"},
          {"weekActivityChanceCompleteNum", "0"}},
         {8, 1}},
        {&Store::checkWeekActivityChanceClean,
         "weekActivityChanceDate",
         {{"enterWeekActivityNum", "0"}, {"weekActivityChanceState", "0"}, {"weekActivityChanceCompleteNum", "0"}},
         {4, 1}},
        {&Store::checkSwingTreeNum,
         "swingTreeDate",
         {{"swingTreeNum", "3"}, {"buySwingNum", "0"}, {"swingMoneyRandomNum", "0"}},
         {4, 1}},
        {&Store::checkActivityExchangeChance,
         "holidayExchangeChanceDate",
         {{"holidayExchangeChanceNum", "0"}, {"holidayCpmpleteNum", "0"}},
         {3, 0}},
        {&Store::checkMatchDataReset,
         "lastMatchReceiveChanceTime",
         {{"matchChanceNum", "3"}, {"lastMatchPos", "0"}, {"matchMoneyDay", "0"}},
         {4, 1}},
        {&Store::checkReliveUseAdDataRefresh,
         "lastReliveUseAdDate",
         {{"reliveUseAdNum", "3"}, {"everyLevelLoseCountToday", "[0,0]"}},
         {2, 1}},
        {&Store::checkWatchVideoAdDataRefresh,
         "lastWatchVideoAdDate",
         {{"watchVideoAdNum", "5"}, {"isCanAddVideoAdNum", "1"}, {"isWatchVideoAd", "0"}},
         {4, 1}},
        {&Store::checkCollectIcecreamDataRefresh, "lastCollectIcecreamDate", {{"iceCreamCollectNum", "0"}}, {2, 1}},
    };
    for (const auto& row : rows) {
        // Handed over once per row, so the later days run on what the earlier ones left. Place 3
        // is one that the daily match check clears, and the two counts show that a reset keeps the
        // array's length.
        handOver(R"("lastMatchPos":3,"everyLevelLoseCountToday":[1,3])");
        for (const int day : {271130, 271201, 271231, 280101, 280228, 280229, 280301}) {
            SCOPED_TRACE(concat(row.stamp, " on ", day));
            setClock(day, 0);
            row.check(store);
            // A substring is enough for both forms of stamp: lastRewardTodayDate is stored as an
            // array, the others as plain numbers.
            EXPECT_THAT(saved(row.stamp), testing::HasSubstr(toText(day)));
            for (const auto& [key, value] : row.resets) EXPECT_EQ(saved(key), value) << key;
            EXPECT_EQ(effects(), row.effects);

            // The list is built once, while now is still midnight, so it holds the last second of
            // the same day and then the last second of the day before. A clock that is turned back
            // must not bring a second reset.
            for (const int later : {now + 86399, now - 1}) {
                now = later;
                row.check(store);
                EXPECT_EQ(effects(), Effects{});
            }
        }
    }
}

// 271220 is a Monday, so every seventh day of the loop is one too. Day 77 is the last of them
// within the 80 days, which is 280306, the date expected in the final line.
TEST_F(Activity, TheWeekRollsOnEveryMondayAndOnNoOtherDay) {
    setClock(271220);
    store->checkStateWeek();
    EXPECT_EQ(saved("isCanRewardWeek"), "[1,1,1,1,1,1,1]");
    EXPECT_TRUE(store->checkMatchWeekReset());
    effects();
    // From a Monday, through the new year and a leap day.
    for (int days = 1; days <= 80; ++days) {
        now += 86400;
        store->checkStateWeek();
        EXPECT_EQ(effects(), (days % 7 == 0 ? Effects{16, 1} : Effects{})) << store->getCurDate();
        EXPECT_EQ(store->checkMatchWeekReset(), days % 7 == 0) << store->getCurDate();
        // Drops what the match check caused, so that the next round sees the effects of
        // checkStateWeek alone.
        effects();
    }
    EXPECT_EQ(store->getLastRewardWeekDate(6), 280306);
}

// Starts from each day between Monday 261214 and Sunday 261220; in all cases the new week begins
// on 261221. Counting the dates up as plain numbers works because the range stays within one
// month.
TEST_F(Activity, AWeekBegunOnAnyDayEndsWithItsSunday) {
    for (int last = 261214; last <= 261220; ++last) {
        for (int today = last; today <= 261222; ++today) {
            setClock(today);
            EXPECT_EQ(store->isNewWeekSince(last), today >= 261221) << last << " to " << today;
        }
    }
}

// A running master match blocks the weekly reset but not the daily one. Place 5 survives the daily
// check, whereas place 3 is cleared in the test of the daily checks. Once the start time is 0 the
// week rolls, and the last reward state stays 1 while the first five are cleared.
TEST_F(Activity, AMasterMatchHoldsTheWeekAndALowPlaceOutlastsTheDay) {
    handOver(R"("matchMasterStartTime":1,"lastMatchPos":5,"matchMoney":9,"matchWeekRewardState":[1,1,1,1,1,1])");
    EXPECT_FALSE(store->checkMatchWeekReset());
    EXPECT_TRUE(store->checkMatchDataReset());
    EXPECT_EQ(saved("lastMatchPos"), "5");
    store->setMatchMasterStartTime(0);
    effects();
    EXPECT_TRUE(store->checkMatchWeekReset());
    EXPECT_EQ(saved("matchWeekRewardState") + saved("matchMoney"), "[0,0,0,0,0,1]0");
    EXPECT_EQ(effects(), (Effects{5, 1}));
}

// The first reading runs the checks and sums up their effects. The second finds them all stamped
// for today, and what remains is the effect that the order list causes at every reading.
TEST_F(Activity, ReadingEverythingRunsEachCheckOnceAndThenOnlyTheOrderReaderSaves) {
    store->readIceCreamData();
    EXPECT_EQ(effects(), (Effects{.counted = 1 + 3 + 4 + 5 + 2 + 4 + 2, .saves = 6}));
    EXPECT_EQ(saved("taskEveryDay/1/levelNum3"), "0");
    store->readIceCreamData();
    EXPECT_EQ(effects(), (Effects{1, 1}));
}

TEST_F(Activity, LightsAndTheRecommendationFollowTheSave) {
    using Store = GVDataManager;
    java.remoteConfig["QuellmireActivityMain"] = "2026:12:01,2026:12:31";
    store->initActivityTime();
    // With this flag the counters in the rows decide about the holiday button; without it, being
    // inside the window is enough to light it. Flag and window are set once and outlast each
    // handOver.
    store->setIsPointHoliday(true);
    const struct {
        std::function<bool(Store*)> ask;
        std::string save;
        bool answer;
    } rows[] = {
        {&Store::getIsNeedWeekLight, R"("weekActivityChanceState":1)", true},
        {&Store::getIsNeedWeekLight, R"("weekActivityChanceCompleteNum":2)", false},
        {&Store::getIsNeedWeekLight, R"("weekActivityChanceCompleteNum":3)", true},
        {&Store::getIsNeedWeekLight, R"("weekActivityChanceState":2,"weekActivityChanceCompleteNum":3)", false},
        {&Store::isHolidayButtonLight, R"("holidayCpmpleteNum":5,"holidayExchangeChanceNum":1)", true},
        {&Store::isHolidayButtonLight, R"("holidayCpmpleteNum":5,"holidayExchangeChanceNum":2)", false},
        {&Store::isHolidayButtonLight, R"("holidayCpmpleteNum":4)", false},
        {&Store::getIsNeedRecommendApp, R"("life":5)", true},
        {&Store::getIsNeedRecommendApp, R"("life":6)", false},
        {&Store::getIsNeedRecommendApp, R"("life":6,"taskEveryDayState":2)", true},
        {&Store::getIsNeedRecommendApp, fill(R"("life":0,"unlimitlifetime":%d)", now + 1), false},
    };
    for (const auto& row : rows) {
        handOver(row.save);
        EXPECT_EQ(row.ask(store), row.answer) << row.save;
    }
}

// The reward day runs from five to five. A stamp of yesterday at 20 still holds at 4 and lapses at
// 5; a stamp of today at 4 belongs to the day before and has lapsed by 6, but one at 5 has not.
TEST_F(Activity, TheGameTimeRewardRenewsAtFiveInTheMorning) {
    const struct {
        int storedDate, storedHour, hour;
        bool renews;
    } rows[] = {{261215, 20, 4, false}, {261215, 20, 5, true}, {kToday, 4, 6, true}, {kToday, 5, 6, false}};
    for (const auto& row : rows) {
        setClock(kToday, row.hour);
        handOver(
            fill(R"("m_gameTimeDate":%d,"m_gameTimeHour":%d,"m_gameTimeRewardNum":2)", row.storedDate, row.storedHour));
        store->checkGameTime();
        EXPECT_EQ(saved("m_gameTimeRewardNum"), row.renews ? "0" : "2");
        EXPECT_EQ(effects(), (row.renews ? Effects{4, 1} : Effects{}));
    }
}

// A save without a preceding read has to load the stored values first. Otherwise the 8 of task 1
// and the reward number 2 would be overwritten with defaults.
TEST_F(Activity, TasksAndGameTimeAreNotLostWhenWrittenBeforeTheyWereRead) {
    handOver(R"("taskEveryDay":{"1":{"rewardNum":8}},"m_gameTimeRewardNum":2)");
    store->saveTaskEveryDayData();
    EXPECT_EQ(saved("taskEveryDay/0/levelNum3"), "0");
    EXPECT_EQ(saved("taskEveryDay/1/rewardNum"), "8");
    EXPECT_EQ(effects(), (Effects{1, 1}));
    store->setGameTimeSecond(30);
    store->saveGameTimeData();
    EXPECT_EQ(saved("m_gameTimeSecond") + " " + saved("m_gameTimeRewardNum"), "30 2");
}

// On an empty save only the date is stamped, without effects. With three marks present the sheet
// is cleared to 0 for the first day and -1 for the others.
TEST_F(Activity, ANewSignInSheetClearsTheMarks) {
    store->cleanMarkEveryDayData();
    EXPECT_EQ(saved("markEveryDayDate"), "261216");
    EXPECT_EQ(effects(), Effects{});
    handOver(R"("markEveryDayData":[1,1,1])");
    EXPECT_EQ(store->getMarkReciveDay(), 3);
    store->cleanMarkEveryDayData();
    EXPECT_EQ(saved("markEveryDayData"), "[0,-1,-1]");
    EXPECT_EQ(effects(), (Effects{4, 1}));
}

// The run is stamped with midnight of the first day, twelve hours before the noon at which the
// test starts.
TEST_F(Activity, TheSignInRunCanBeCaughtUpForGoldAndRestartsAfter25Days) {
    EXPECT_EQ(store->getTodaysLoginIndex(), 0);
    EXPECT_EQ(saved("firstloginstamp"), toText(now - 12 * 3600));
    setClock(261222, 0);
    // Two gold do not cover the price, so the reward stays closed. With ten the purchase goes
    // through and leaves 7, a price of 3.
    store->setGoldNum(2, false);
    store->setLoginRewardStatus(true, false);
    EXPECT_FALSE(store->getLoginReward());
    store->setGoldNum(10, false);
    store->setLoginRewardStatus(true, false);
    EXPECT_EQ(saved("loginrewardstatus") + saved("goldbar"), "[0,0,0,0,0,0]7");
    EXPECT_TRUE(store->getLoginReward());

    // 270109 is 24 days after 261216 and the last index of the run. One hour later day 25 begins,
    // so the index returns to 0 and the marks are removed.
    setClock(270109, 23);
    EXPECT_EQ(store->getTodaysLoginIndex(), 24);
    now += 3600;
    EXPECT_EQ(store->getTodaysLoginIndex(), 0);
    EXPECT_EQ(saved("loginrewardstatus"), "absent");
}

// Five levels on from 8 makes 13, which carries into the next group as {1, 3}. Asking for the
// level starts the hour, and at its very last second, now == end, the level is already gone
// although the end time can still be read.
TEST_F(Activity, TheLevelOfTheDayLiesFiveAheadAndPaysForAnHour) {
    handOver(R"("furthestlevel":[0,8])");
    const int end = now + 3600;
    EXPECT_EQ(store->getDailyRewardLevel(), (LevelPosition{1, 3}));
    now = end;
    EXPECT_EQ(store->getDailyLevelRewardTime(), end);
    EXPECT_EQ(store->getDailyRewardLevel(), kNoLevel);

    // With no level left, yesterday's record must not pass for today's.
    now += 86400;
    store->setFurthestLevel(2, 5);
    EXPECT_EQ(store->getDailyLevelRewardTime(), 0);
    EXPECT_EQ(store->getDailyLevelRewardTime(), 0);
    EXPECT_EQ(store->getDailyLevelRewardDate(), kToday);
}

// A stored -4 counts as 0 before one spin is added, so the result is 1 and not -3. The second use
// finds none left, yet spincount still rises to 2.
TEST_F(Activity, SpinsNeverGoNegativeAndTheDaysPrizesStay) {
    handOver(R"("spintimes":-4,"dailyspindate":261216,"dailyspinprize":[1,2,3,4],"kNextStarRwdIdx":8)");
    store->addSpinTimes();
    EXPECT_EQ(store->getSpinTimes(), 1);
    store->useSpinTimes();
    store->useSpinTimes();
    EXPECT_EQ(saved("spintimes") + saved("spincount"), "02");
    EXPECT_EQ(toJson(store->getSpinPrizes()), "[1,2,3,4]");
    now += 86400;
    // On a new day the stored prizes are replaced by four pairs of numbers.
    EXPECT_THAT(toJson(store->getSpinPrizes()), testing::MatchesRegex(R"(\[(\[[0-9]+,[0-9]+\],?){4}\])"));
    EXPECT_EQ(saved("dailyspindate"), "261217");

    EXPECT_TRUE(store->updateNextStarRewardIndex());
    EXPECT_FALSE(store->updateNextStarRewardIndex());
    EXPECT_EQ(effects(), (Effects{.saves = 2}));
}

// The first call still leaves one video, the second adds five, and the third must not add them
// again.
TEST_F(Activity, HalfAnHourOfPlayAddsVideosOnce) {
    handOver(R"("playGameTime":1799,"watchVideoAdNum":1)");
    for (const int videos : {1, 6, 6}) {
        store->addPlayGameTime();
        EXPECT_EQ(store->getWatchVideoAdNum(), videos);
    }
    EXPECT_EQ(effects(), (Effects{5, 1}));
}

// The discount text has exactly the 21 characters of a valid window but holds no dates, so a check
// of the length alone would let it through.
TEST_F(Activity, ConfiguredWindowsIncludeBothEnds) {
    EXPECT_FALSE(store->isActivitingTime());
    java.remoteConfig = {{"QuellmireActivityMain", "2026:12:16,2027:01:02"},
                         {"QuellmireDiscountMain", "twenty-one characters"},
                         {"QuellmireGMReward", "Ver:7;broken;State:For you: a gift;Gold:25"}};
    store->initActivityTime();
    for (const auto& [day, inside] : {std::pair{261215, false}, {261216, true}, {270102, true}, {270103, false}}) {
        setClock(day);
        EXPECT_EQ(store->isHolidayButtonLight(), inside) << day;
        EXPECT_FALSE(store->isDiscountActivityStart());
    }
    // The part without a colon is skipped, and State is split at its first colon only, so the text
    // keeps its own. What the message leaves out falls back to version 1.0.0 and a second reward
    // named Heart.
    const GiftMessage& gift = store->getGiftMessage();
    EXPECT_EQ(concat(gift.version, gift.gameVersion, gift.state, gift.rewards[0].name, gift.rewards[0].count,
                     gift.rewards[1].name),
              "71.0.0For you: a giftGold25Heart");
}

// The window lasts to the end of its final day: from noon on the 16th that is three and a half
// days, shown as 3 D. The chance of the player then runs 21600 seconds, six hours, even past the
// window.
TEST_F(Activity, TheDiscountCountsDownItsWindowAndThenThePlayersChance) {
    java.remoteConfig["QuellmireDiscountMain"] = "2026:12:01,2026:12:19";
    store->initActivityTime();
    EXPECT_EQ(store->getDiscountSurplusTime(), "3 D");
    setClock(261219, 22);
    EXPECT_EQ(store->getDiscountSurplusTime(), "2 H");
    setClock(261219, 23, 30);
    EXPECT_EQ(store->getDiscountSurplusTime(), "30:00");

    store->addDiscountBoxChance();
    const int end = now + 21600;
    // Two full hours are shown as hours, one second less as a clock, and less than an hour as
    // minutes and seconds.
    for (const auto& [left, text] : {std::pair{7200, "2 H"}, {7199, "01:59:59"}, {1, "00:01"}, {0, ""}}) {
        now = end - left;
        EXPECT_EQ(store->getDiscountSurplusTime(), text);
        EXPECT_EQ(store->isDiscountActivityStart(), left > 0);
    }
}

TEST_F(Activity, ARemoteDiscountRunsBetweenItsDates) {
    // The scripted conversion returns its argument as a number, so the config can carry plain
    // seconds as dates.
    java.script("convertStringDateTo1970Sec", [](const auto& call) { return int64_t{call.number(0)}; });
    java.remoteConfig = {{"sale", fill(R"({"start":"%d","end":"%d"})", now, now + 5)}, {"broken", R"({"end":7})"}};
    EXPECT_EQ(store->getDiscountTimeByKey("sale", false), now + 5);
    EXPECT_TRUE(store->whetherUnsealDiscountFromServerByKey("sale"));
    // One second past the end. An end that is not text and a missing key must answer false in the
    // same way.
    now += 6;
    for (const char* key : {"sale", "broken", "none"}) EXPECT_FALSE(store->whetherUnsealDiscountFromServerByKey(key));
    EXPECT_EQ(store->getDiscountTimeByKey("broken", false), -1);
}

TEST_F(Activity, BearsComeOnEvenMovesWithinTheirRange) {
    int microseconds = 0;
    // Every reading moves the clock on by one microsecond, so that repeated calls do not all see
    // the same time.
    Clock::replace([&] { return ++microseconds / 1e6; });
    // Odd moves and 0 bring no bears. For even ones the set must match exactly: no count outside
    // the range may occur, and each count within it must turn up in 200 tries.
    for (const auto& [moves, counts] : {std::pair<int, std::set<int>>{0, {0}},
                                        {7, {0}},
                                        {4, {1, 2}},
                                        {10, {1, 2, 3}},
                                        {12, {2, 3, 4}},
                                        {50, {6, 7, 8}},
                                        {52, {7, 8, 9}}}) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(store->getBronBearNumByUsedMoves(moves));
        EXPECT_EQ(seen, counts) << moves;
    }
}

}  // namespace
}  // namespace quorrix::test
