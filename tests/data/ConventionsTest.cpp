/*
 * Pins down the storage conventions of the store's getters and setters in tables: one row per key,
 * run through the same steps. The tables cover plain numbers, flags, arrays, records with a form
 * of their own and lists with a separate count. A row starts from a save given with handOver,
 * calls the store, and compares the stored text with saved() and the side effects with effects(),
 * which empties them when read. The key names, defaults and encodings in the rows are what
 * existing saves rely on, so changing one changes how stored data is read. Keys that fit no table
 * have their own test.
 */
#include <climits>
#include <functional>

#include "data/StoreFixture.h"

namespace quorrix::test {
namespace {

using Store = GVDataManager;
using Conventions = StoreFixture;

// The three sets of effects that most setters leave behind. A row whose setter differs writes its
// own, such as unlimitlifetime, which expects a save, or silverbar, which refreshes without being
// counted.
constexpr Effects kPlain{};
constexpr Effects kCounted{.counted = 1};
constexpr Effects kRefreshing{.counted = 1, .refreshes = 1};

// What a getter does besides answering. Leaves: the save stays untouched and a negative value is
// returned as it is. Stores: a missing key is written with its default, or as an empty array.
// Clamps: the save stays untouched but a negative value is answered as 0.
enum class Read { Leaves, Stores, Clamps };

// To add a number, add a row; the loop below then checks the default, the write, a negative value
// and a value of the wrong type. The default matters to callers: some keys use -1 to tell "never
// set" from 0, mushroom starts at 10 and holidayChanceNum at 1.
TEST_F(Conventions, Numbers) {
    const struct {
        std::string key;
        std::function<int(Store*)> get;
        std::function<void(Store*, int)> set;
        int fallback;
        // The effects of one call of the setter. For a getter that stores its default they are
        // expected from the first read as well.
        Effects afterWrite;
        // Rows that name no behaviour are taken as getters without side effects.
        Read read = Read::Leaves;
    } rows[] = {
        {"life", &Store::getLifeNum, &Store::setLifeNum, 0, kCounted},
        {"time", &Store::getNextLifeTime, &Store::setNextLifeTime, 0, kCounted},
        {"silverbar", &Store::getSilverNum, &Store::setSilverNum, 0, {.refreshes = 1}},
        {"unlimitlifetime", &Store::getUnlimitLifeTime, &Store::setUnlimitLifeTime, -1, {.saves = 1}},
        {"spincount", &Store::getSpinCount, &Store::setSpinCount, 0, kPlain},
        {"cottonCandyNumToday", &Store::getCottonCandyNumToday, &Store::setCottonCandyNumToday, 0, kCounted},
        {"enterWeekActivityNum", &Store::getEnterWeekActivityNum, &Store::setEnterWeekActivityNum, 0, kCounted},
        {"weekActivityChanceState", &Store::getWeekActivityChanceState, &Store::setWeekActivityChanceState, 0,
         kCounted},
        {"weekActivityChanceCompleteNum", &Store::getWeekActivityChanceCompleteNum,
         &Store::setWeekActivityChanceCompleteNum, 0, kCounted},
        {"weekActivityChanceDate", &Store::getWeekActivityChanceDate, &Store::setWeekActivityChanceDate, 0, kCounted},
        {"cottonCandyNumWeek", &Store::getCottonCandyNumWeek, &Store::setCottonCandyNumWeek, 0, kCounted},
        {"weekHighScore", &Store::getWeekHighScore, &Store::setWeekHighScore, 0, kCounted},
        {"lastSyncWithServerTime", &Store::getLastSyncWithServerTime, &Store::setLastSyncWithServerTime, 0, kCounted},
        {"lastSyncWithServerHour", &Store::getLastSyncWithServerHour, &Store::setLastSyncWithServerHour, 0, kCounted},
        {"lastSyncWithServerMinute", &Store::getLastSyncWithServerMinute, &Store::setLastSyncWithServerMinute, 0,
         kCounted},
        {"swingTreeNum", &Store::getSwingTreeNum, &Store::setSwingTreeNum, -1, kCounted},
        {"swingTreeDate", &Store::getSwingTreeDate, &Store::setSwingTreeDate, 0, kCounted},
        {"buySwingNum", &Store::getBuySwingTreeNum, &Store::setBuySwingTreeNumToday, 0, kCounted},
        {"swingMoneyRandomNum", &Store::getSwingMoneyRandomNum, &Store::setSwingMoneyRandomNum, 0, kCounted},
        {"cleanMarkDate", &Store::getCleanMarkDate, &Store::setCleanMarkDate, 0, kCounted},
        {"saveId", &Store::getSaveId, &Store::setSaveId, -1, kCounted},
        {"jewel", &Store::getJewelNum, &Store::setJewelNum, 0, kRefreshing},
        {"exp", &Store::getExp, &Store::setExp, 0, kPlain},
        {"roleLevel", &Store::getRoleLevel, &Store::setRoleLevel, 0, kPlain},
        {"sellIceDate", &Store::getLastSellIceCreamDate, &Store::setLastSellIceCreamDate, 0, kPlain},
        {"sellIceHour", &Store::getLastSellIceCreamHour, &Store::setLastSellIceCreamHour, 0, kPlain},
        {"sellIceNum", &Store::getCanSellIceCreamNum, &Store::setCanSellIceCreamNum, 0, kPlain},
        {"reliveNum", &Store::getReliveNum, &Store::setReliveNum, 0, kPlain},
        {"stone1", &Store::getStoneNum1, &Store::setStoneNum1, 0, kRefreshing},
        {"stone2", &Store::getStoneNum2, &Store::setStoneNum2, 0, kRefreshing},
        {"stone3", &Store::getStoneNum3, &Store::setStoneNum3, 0, kRefreshing},
        {"startGameTime", &Store::getGameStartTime, &Store::setGameStartTime, 0, kPlain},
        {"lastTimeGameDate", &Store::getLastTimeGameDate, &Store::setLastTimeGameDate, 0, kPlain},
        {"taskEveryDayState", &Store::getTaskEveryDayState, &Store::setTaskEveryDayState, -1, kPlain},
        {"taskEveryDayCompleteNum", &Store::getTaskEveryDayCompleteNum, &Store::setTaskEveryDayCompleteNum, 0, kPlain},
        {"markEveryDayDate", &Store::getMarkEveryDayDate, &Store::setMarkEveryDayDate, 0, kPlain},
        {"markEveryDayState", &Store::getMarkEveryDayState, &Store::setMarkEveryDayState, -1, kPlain},
        {"firstMarkEveryDayDate", &Store::getFirstMarkEveryDayDate, &Store::setFirstMarkEveryDayDate, 0, kPlain},
        {"fillMarkNum", &Store::getFillMarkNum, &Store::setFillMarkNum, 0, kCounted},
        {"taskSevenDayDate", &Store::getTaskSevenDayDate, &Store::setTaskSevenDayDate, 0, kPlain},
        {"taskSevenDayHour", &Store::getTaskSevenDayHour, &Store::setTaskSevenDayHour, 0, kPlain},
        {"m_gameNeedTimeSecond", &Store::getNeedGameTimeSecond, &Store::setNeedGameTimeSecond, 0, kCounted},
        {"sugar", &Store::getSugarNum, &Store::setSugarNum, 0, kCounted},
        {"holidayChanceNum", &Store::getHolidayChanceNum, &Store::setHolidayChanceNum, 1, kCounted},
        {"holidayCpmpleteNum", &Store::getHolidayCpmpleteNum, &Store::setHolidayCpmpleteNum, 0, kCounted},
        {"holidayHighScore", &Store::getHolidayHighScore, &Store::setHolidayHighScore, 0, kCounted},
        {"holidayExchangeChanceNum", &Store::getHolidayExchangeChanceNum, &Store::setHolidayExchangeChanceNum, 0,
         kCounted},
        {"holidayExchangeChanceDate", &Store::getHolidayExchangeChanceDate, &Store::setHolidayExchangeChanceDate, 0,
         kCounted},
        {"matchChanceNum", &Store::getMatchChanceNum, &Store::setMatchChanceNum, 0, kCounted},
        {"lastMatchReceiveChanceTime", &Store::getLastMatchReceiveChanceTime, &Store::setLastMatchReceiveChanceTime, 0,
         kCounted},
        {"lastMatchPos", &Store::getLastMatchPos, &Store::setLastMatchPos, 0, kCounted},
        {"matchMoney", &Store::getMatchMoney, &Store::setMatchMoney, 0, kCounted},
        {"matchMoneyDay", &Store::getMatchMoneyDay, &Store::setMatchMoneyDay, 0, kCounted},
        {"matchAllScore", &Store::getMatchAllScore, &Store::setMatchAllScore, 0, kCounted},
        {"matchLastRewardWeekDate", &Store::getMatchLastRewardWeekDate, &Store::setMatchLastRewardWeekDate, 0,
         kCounted},
        {"matchMasterStartTime", &Store::getMatchMasterStartTime, &Store::setMatchMasterStartTime, 0, kCounted},
        {"matchMasterStartDate", &Store::getMatchMasterStartDate, &Store::setMatchMasterStartDate, 0, kCounted},
        {"messageGMVer", &Store::getMessageGMVer, &Store::setMessageGMVer, 0, kCounted},
        {"goldNew", &Store::getGoldNumNew, &Store::setGoldNumNew, -1, kCounted},
        // Getters that store their default
        {"ticketNum", &Store::getTicketNum, &Store::setTicketNum, 0, kRefreshing, Read::Stores},
        {"mushroom", &Store::getMushroomNum, &Store::setMushroomNum, 10, kCounted, Read::Stores},
        {"spintimes", &Store::getSpinTimes, &Store::setSpinTimes, 0, kPlain, Read::Stores},
        // Getters that never answer less than 0
        {"allCostJewelNum", &Store::getAllCostJewelNum, &Store::setAllCostJewelNum, 0, kCounted, Read::Clamps},
        {"friendsAgreeIcecreamNum", &Store::getFriendsAgreeIcecreamNum, &Store::setFriendsAgreeIcecreamNum, 0, kCounted,
         Read::Clamps},
        {"needUploadMatchTime", &Store::getNeedUploadMatchTime, &Store::setNeedUploadMatchTime, 0, kCounted,
         Read::Clamps},
        {"lastRecommendFriendsDate", &Store::getLastRecommendFriendsDate, &Store::setLastRecommendFriendsDate, 0,
         kCounted, Read::Clamps},
        {"goldReturnNum", &Store::getGoldReturnNum, &Store::setGoldReturnNum, 0, kCounted, Read::Clamps},
        {"reliveUseAdNum", &Store::getReliveUseAdNum, &Store::setReliveUseAdNum, 0, kCounted, Read::Clamps},
        {"lastReliveUseAdDate", &Store::getLastReliveUseAdDate, &Store::setLastReliveUseAdDate, 0, kCounted,
         Read::Clamps},
        {"laseStakeState", &Store::getLaseStakeState, &Store::setLaseStakeState, 0, kCounted, Read::Clamps},
        {"watchVideoAdNum", &Store::getWatchVideoAdNum, &Store::setWatchVideoAdNum, 0, kCounted, Read::Clamps},
        {"lastWatchVideoAdDate", &Store::getLastWatchVideoAdDate, &Store::setLastWatchVideoAdDate, 0, kCounted,
         Read::Clamps},
        {"playGameTime", &Store::getPlayGameTime, &Store::setPlayGameTime, 0, kCounted, Read::Clamps},
        {"discountTime", &Store::getDiscountTime, &Store::setDiscountTime, 0, kCounted, Read::Clamps},
        {"ticketWeekCache", &Store::getTicketWeekCache, &Store::setTicketWeekCache, 0, kCounted, Read::Clamps},
        {"ticketMatchCache", &Store::getTicketMatchCache, &Store::setTicketMatchCache, 0, kCounted, Read::Clamps},
        {"isCheckedOldPlayer146", &Store::getIsCheckedOldPlayer146, &Store::setIsCheckedOldPlayer146, 0, kCounted,
         Read::Clamps},
        {"itemPieceNum", &Store::getItemPieceNum, &Store::setItemPieceNum, 0, kCounted, Read::Clamps},
        {"iceCreamMachineLevel", &Store::getIceCreamMachineLevel, &Store::setIceCreamMachineLevel, 0, kCounted,
         Read::Clamps},
        {"iceCreamCollectNum", &Store::getIceCreamCollectNum, &Store::setIceCreamCollectNum, 0, kCounted, Read::Clamps},
        {"speedIcecreamNum", &Store::getSpeedIcecreamNum, &Store::setSpeedIcecreamNum, 0, kCounted, Read::Clamps},
        {"lastCollectIcecreamDate", &Store::getLastCollectIcecreamDate, &Store::setLastCollectIcecreamDate, 0, kCounted,
         Read::Clamps},
    };
    for (const auto& row : rows) {
        // Names the key in a failure message, since all rows share the same assertions.
        SCOPED_TRACE(row.key);
        const bool stores = row.read == Read::Stores;
        handOver("");
        EXPECT_EQ(row.get(store), row.fallback);
        // Reading ticketNum from an empty save leaves "0" behind and mushroom leaves "10", while
        // the other keys must still be absent afterwards.
        EXPECT_EQ(saved(row.key), stores ? toText(row.fallback) : "absent");
        EXPECT_EQ(effects(), stores ? row.afterWrite : kPlain);

        row.set(store, 77);
        EXPECT_EQ(saved(row.key), "77");
        // The read above has emptied the effects, so only those of the setter are compared here.
        EXPECT_EQ(effects(), row.afterWrite);

        handOver(concat('"', row.key, "\":-5"));
        // With -5 stored, a clamping getter answers 0 and the others answer -5.
        EXPECT_EQ(row.get(store), row.read == Read::Clamps ? 0 : -5);
        handOver(concat('"', row.key, R"(":"a text")"));
        // Text in place of a number must neither throw nor read as 0: the getter answers its
        // default, for example -1 for saveId and 10 for mushroom.
        EXPECT_EQ(row.get(store), row.fallback);
    }
}

// Flags are stored as 0 or 1, but not with one meaning: for some keys 0 stands for true. Writing
// through the wrong convention would turn the flag around in saves that already exist.
TEST_F(Conventions, Flags) {
    const struct {
        std::string key;
        std::function<bool(Store*)> get;
        std::function<void(Store*, bool)> set;
        // The answer for a missing key. It is independent of the encoding: isFirstStake and
        // isNeedSavePhoto both start as true, the one storing true as 1 and the other as 0.
        bool fallback;
        // The number that stands for true; the other of 0 and 1 stands for false.
        int storedForTrue;
        // The answer for a stored -1, which shows how the getter compares. A repeat story counts
        // as on for -1, so any check for exactly 1 would break it, while isFirstStake reads -1 as
        // false although its default is true.
        bool whenNegative;
        Effects afterWrite;
    } rows[] = {
        {"m_isRepeatStory", &Store::getIsRepeatStory, &Store::setIsRepeatStory, false, 1, true, kCounted},
        {"isCanReciveActivityInvitation", &Store::getIsCanReciveActivityInvitation,
         &Store::setIsCanReciveActivityInvitation, true, 0, true, kPlain},
        {"isNeedChooseHead", &Store::getIsNeedChooseHead, &Store::setIsNeedChooseHead, true, 0, true, kCounted},
        {"isNeedSavePhoto", &Store::getIsNeedSavePhoto, &Store::setIsNeedSavePhoto, true, 0, true, kCounted},
        {"isTaskInfiniteTut", &Store::getIsTaskInfiniteTut, &Store::setIsTaskInfiniteTut, true, 1, false, kPlain},
        {"isFirstStake", &Store::getIsFirstStake, &Store::setIsFirstStake, true, 1, false, kCounted},
        {"isWatchVideoAd", &Store::isWatchVideoAd, &Store::setIsWatchVideoAd, false, 1, false, kCounted},
        {"isCanAddVideoAdNum", &Store::getIsCanAddVideoAdNum, &Store::setIsCanAddVideoAdNum, true, 1, false, kCounted},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        handOver("");
        EXPECT_EQ(row.get(store), row.fallback);
        // True is written before false, so each row ends on a real change and not on its default
        // twice.
        for (const bool value : {true, false}) {
            row.set(store, value);
            EXPECT_EQ(row.get(store), value);
            // For isNeedChooseHead true gives 1 * 0 and is saved as 0, and false as 1 - 0 = 1.
            EXPECT_EQ(saved(row.key), toText(value ? row.storedForTrue : 1 - row.storedForTrue));
            EXPECT_EQ(effects(), row.afterWrite);
        }
        handOver(concat('"', row.key, "\":-1"));
        EXPECT_EQ(row.get(store), row.whenNegative);
    }
}

// Arrays grow on demand: a write beyond the end pads the gap first. The rows fix the answer for a
// missing slot and the padding separately, since the two often differ.
TEST_F(Conventions, Arrays) {
    const struct {
        std::string key;
        std::function<int(Store*, int)> get;
        std::function<void(Store*, int, int)> set;
        // The answer for a slot that does not exist. Boosters, food and machine levels use -2,
        // which tells a missing slot from one that holds 0.
        int fallback;
        // What a write puts into the slots it skips. isCanRewardToday answers 1 for a missing slot
        // but pads with -1, and luckyBagBuyTime answers 0 but pads with 1.
        int fill;
        Effects afterWrite;
        Read read = Read::Leaves;
    } rows[] = {
        {"boosters", &Store::getBoosterAmount, &Store::setBoosterAmount, -2, 0, kCounted},
        {"luckyBagBuyTime", &Store::getLuckyBagBuyTime, &Store::setLuckyBagBuyTime, 0, 1, kPlain, Read::Stores},
        {"passIceCreamCollectNum", &Store::getPassIceCreamCollectNum, &Store::setPassIceCreamCollectNum, 0, 0, kPlain,
         Read::Stores},
        {"lastRewardTodayDate", &Store::getLastRewardTodayDate, &Store::setLastRewardTodayDate, 0, 0, kCounted},
        {"isCanRewardToday", &Store::getIsCanRewardToday, &Store::setIsCanRewardToday, 1, -1, kCounted},
        {"isCanRewardWeek", &Store::getIsCanRewardWeek, &Store::setIsCanRewardWeek, 1, -1, kCounted},
        {"generalData", &Store::getMatchElementCount, &Store::setMatchElementCount, 0, 0, kPlain},
        {"specialData", &Store::getSpecialElementCount, &Store::setSpecialElementCount, 0, 0, kPlain},
        {"petData", &Store::getPetAchieveData, &Store::setPetAchieveData, 0, 0, kPlain},
        {"iapData", &Store::getIapAchieveData, &Store::setIapAchieveData, 0, 0, kPlain},
        {"activityData", &Store::getActivityAchieveData, &Store::setActivityAchieveData, 0, 0, kPlain},
        {"petFood", &Store::getPetFood, &Store::setPetFood, -2, 0, kPlain},
        {"machineLevel", &Store::getMachineLevel, &Store::setMachineLevel, -2, 0, kPlain},
        {"unlockIceCreamOrders", &Store::getUnlockIcecreamOrderData, &Store::setUnlockIcecreamOrderData, -2, 0, kPlain},
        {"completeLevelNum", &Store::getCompleteLevelAmount, &Store::setCompleteLevelAmount, 0, 0, kPlain,
         Read::Stores},
        {"boosterCacheNum", &Store::getBoosterCacheNum, &Store::setBoosterCacheNum, 0, 0, kCounted},
        {"markEveryDayData", &Store::getMarkEveryDayData, &Store::setMarkEveryDayData, -1, -1, kCounted},
        {"taskSevenDayData", &Store::getTaskSevenDayData, &Store::setTaskSevenDayData, -1, -1, kCounted},
        {"matchWeekRewardState", &Store::getMatchWeekRewardState, &Store::setMatchWeekRewardState, 0, 0, kPlain,
         Read::Stores},
        {"everyLevelLoseCount", &Store::getLevelLoseCount, &Store::setLevelLoseCount, 0, 0, kPlain, Read::Stores},
        {"everyLevelLoseCountToday", &Store::getLevelLoseCountToday, &Store::setLevelLoseCountToday, 0, 0, kPlain,
         Read::Stores},
        {"isOpenPlayOver", &Store::getIsOpenPlayOver, &Store::setIsOpenPlayOver, 0, 0, kPlain, Read::Stores},
        {"isOpenedActivity", &Store::getIsOpenedActivity, &Store::setIsOpenedActivity, 0, 0, kPlain, Read::Stores},
        {"icecreamGrowStartTime", &Store::getIcecreamGrowStartTime, &Store::setIcecreamGrowStartTime, -1, -1, kPlain,
         Read::Stores},
        {"icecreamGrowStartType", &Store::getIcecreamGrowStartType, &Store::setIcecreamGrowStartType, -1, -1, kPlain,
         Read::Stores},
        {"icecreamGrowLevel", &Store::getIcecreamGrowLevel, &Store::setIcecreamGrowLevel, 0, 0, kPlain, Read::Stores},
        {"isIcecreamCanGrow", &Store::getIsIcecreamCanGrow, &Store::setIsIcecreamCanGrow, 1, 1, kPlain, Read::Stores},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        handOver("");
        EXPECT_EQ(row.get(store, 0), row.fallback);
        // A storing getter creates the array but not the slot it was asked for, so the result is
        // [] and not a list with the default in it.
        EXPECT_EQ(saved(row.key), row.read == Read::Stores ? "[]" : "absent");
        EXPECT_EQ(effects(), kPlain);

        // Writing slot 2 of an empty array skips slots 0 and 1. With a fill of -1 the result is
        // [-1,-1,1].
        row.set(store, 2, 1);
        EXPECT_EQ(saved(row.key), fill("[%d,%d,1]", row.fill, row.fill));
        EXPECT_EQ(effects(), row.afterWrite);
        // A write inside the array replaces one slot and leaves the length and the other slots
        // alone.
        row.set(store, 0, 0);
        EXPECT_EQ(row.get(store, 0), 0);
        EXPECT_EQ(row.get(store, 2), 1);

        // Drops the effects of the write to slot 0, so that the refused writes below can be shown
        // to have none.
        effects();
        // A negative index has no slot, and INT_MAX would ask for an array of over two thousand
        // million entries. Such writes must change nothing and cause no effects, and reads must
        // answer the default instead of failing.
        for (const int index : {-1, INT_MIN, INT_MAX}) {
            row.set(store, index, 1);
            EXPECT_EQ(row.get(store, index), row.fallback);
        }
        EXPECT_EQ(saved(row.key), fill("[0,%d,1]", row.fill));
        EXPECT_EQ(effects(), kPlain);
    }
}

// Gathers the keys that would fail in the tables above, with the point at which each of them
// differs.
TEST_F(Conventions, TheKeysThatDepartFromThem) {
    // This key has two defaults: 1 while the whole array is missing, and 0 once it exists but is
    // too short. After slot 1 has been written, slot 3 therefore answers 0.
    EXPECT_EQ(store->getLastRewardWeekDate(3), 1);
    store->setLastRewardWeekDate(1, kToday);
    EXPECT_EQ(saved("lastRewardWeekDate"), "[0,261216]");
    EXPECT_EQ(store->getLastRewardWeekDate(3), 0);
    EXPECT_EQ(effects(), kCounted);

    // Materials are counted from 1, so the 5 for number 2 lands in the second slot. Number 0 does
    // not exist: its write is ignored and its read answers -2.
    store->setMaterialAmount(2, 5);
    store->setMaterialAmount(0, 9);
    EXPECT_EQ(saved("materials"), "[0,5]");
    EXPECT_EQ(store->getMaterialAmount(0), -2);
    // Two reads that write: the cooldown stores its default of -1, and asking for a best score
    // creates the empty object. Neither causes effects, nor do the writes of the materials above.
    EXPECT_EQ(store->getQuestCD(), -1);
    EXPECT_EQ(saved("questcooldown"), "-1");
    EXPECT_EQ(store->getBestScore(3), 0);
    EXPECT_EQ(saved("levelBestScore"), "{}");
    EXPECT_EQ(effects(), kPlain);

    store->saveBestScore(1200, 7);
    // The score comes first and the level second. The last score given is kept, so 800 replaces
    // 1200 under level 7, and both writes are counted.
    store->saveBestScore(800, 7);
    EXPECT_EQ(saved("levelBestScore"), R"({"7":800})");
    EXPECT_EQ(effects().counted, 2);
    store->setBeanNum(4);
    EXPECT_EQ(saved("magicbean"), "4");
    EXPECT_EQ(effects(), kRefreshing);
}

// Covers operations that do not pair up as a getter and a setter. Each row runs one operation on
// an empty save and compares the one key it names, so an operation that writes two keys, like
// setFid, needs two rows.
TEST_F(Conventions, RecordsOfTheirOwnForm) {
    const struct {
        // Takes no arguments, as the lambdas reach the store through the fixture. They run only in
        // the loop, after the save has been emptied.
        std::function<void()> operation;
        std::string key;
        // Compared as text, so quotes count: the id of setFid is stored as a string, its type as a
        // number. The cooldown is 28800 seconds, eight hours from now, worked out when the table
        // is built; the clock must therefore stand still until the loop is done.
        std::string stored;
        Effects effects;
    } rows[] = {
        {[&] { store->getIAPWheelData(); }, "iapWheelData", R"({"1":"0","5":"0","12":"0","21":"0","60":"0"})", kPlain},
        {[&] { store->saveIAPWheelData(fromJson(R"({"1":"2"})")); }, "iapWheelData", R"({"1":"2"})", {.saves = 1}},
        {[&] { store->resetIapBounsSaveData(); }, "kGoldIapBonusDic", R"({"gold":0,"1":0,"2":0,"3":0,"4":0})", kPlain},
        {[&] { store->getNextStarRewardIndex(); }, "kNextStarRwdIdx", "0", {.saves = 1}},
        {[&] { store->getDailyLevelRewardDate(); }, "levelrewarddate", "0", kPlain},
        {[&] { store->setDailyLevelRewardTime(9); }, "levelrewardinfo", R"({"time":9})", kPlain},
        {[&] { store->resetQuestCD(); }, "questcooldown", toText(now + 28800), kCounted},
        {[&] { store->setFid(12, 3); }, "tempfid", R"("12")", kPlain},
        {[&] { store->setFid(12, 3); }, "tempftype", "3", kPlain},
        {[&] { store->saveNewUser(); }, "newUser", "1", kPlain},
        {[&] { store->addFriendsAgreeIcecreamNum(); }, "friendsAgreeIcecreamNum", "1", {.counted = 1, .saves = 1}},
    };
    for (const auto& row : rows) {
        // Gives every row an empty save, because several rows share a key: the wheel's default
        // must not be found in place of the saved record, nor the other way round.
        handOver("");
        row.operation();
        EXPECT_EQ(saved(row.key), row.stored) << row.key;
        EXPECT_EQ(effects(), row.effects) << row.key;
    }
}

// A list is stored as an object with the keys "0", "1" and so on, next to a separate key with the
// number of records. The steps below cover a count that does not match the records, which the
// readers have to survive without losing data.
TEST_F(Conventions, ListWriters) {
    const struct {
        std::string list;
        // Not derivable from the name of the list: the endings _sum and _count both occur, and
        // friendsActiveDate is counted under friendsActive_sum.
        std::string countKey;
        std::function<void(Store*)> read;
        std::function<void(Store*)> write;
        // The record a reader writes where one is missing. It is compared as text, so the order of
        // its fields and the difference between "0" and 0 are part of the format.
        std::string placeholder;
        // The effects of one write, whether or not the list was read before.
        Effects afterWrite;
    } rows[] = {
        {"iceCreamOrder", "iceCreamOrder_sum", &Store::readIceCreamOrderData, &Store::saveIceCreamOrderData,
         R"({"type":0,"source":0,"gold":0,"jewel":0,"machineType":0})", kPlain},
        {"iceCreamProgress",
         "iceCreamProgress_sum",
         &Store::readCurIceCreamProgressData,
         &Store::saveCurIceCreamProgressData,
         R"({"iceCreamType":0,"needTime":0,"startTime":0,"machineType":0})",
         {1, 1}},
        {"willHaveIceCream",
         "willHaveIceCream_sum",
         [](Store* s) { s->readOwnIceCreamData(0); },
         [](Store* s) { s->saveOwnIceCreamData(0); },
         R"({"iceCreamType":0,"machineType":0,"needTime":0,"startTime":0,"saveTime":0,"isNew":0})",
         {1, 1}},
        {"haveBeenIceCream",
         "haveBeenIceCream_sum",
         [](Store* s) { s->readOwnIceCreamData(1); },
         [](Store* s) { s->saveOwnIceCreamData(1); },
         R"({"iceCreamType":0,"machineType":0,"needTime":0,"startTime":0,"saveTime":0,"isNew":0})",
         {1, 1}},
        {"fbFriendsSendHeartData", "fbFriendsSendHeartData_count", &Store::readFbFriendsSendHeartData,
         &Store::saveFbFriendsSendHeartData, R"({"uid":"","sendDate":0,"askIcecreamDate":0})", kCounted},
        {"friendsDateBySaveId",
         "friendsDateBySaveId_count",
         &Store::readFriendsDateBySaveId,
         &Store::saveFriendsDateBySaveId,
         R"({"saveId":"0","iconId":"1","sendHeartDate":"0","askIcecreamDate":"0","type":"saveId","name":"0"})",
         {1, 1}},
        {"recommendFriendsDate",
         "recommendFriendsDate_count",
         &Store::readRecommendFriendsDate,
         &Store::saveRecommendFriendsDate,
         R"({"saveId":"0","iconId":"1","sendHeartDate":"0","askIcecreamDate":"0","type":"saveId","name":"0"})",
         {1, 1}},
        {"messageGMOwnDate",
         "messageGMOwnDate_sum",
         &Store::readMessageGMWonDate,
         &Store::saveMessageGMWonDate,
         R"({"messageVer":0,"gameVer":"1.4.2","messageStr":"hello","rewardType1":"Dia","rewardNum1":0,)"
         R"("rewardType2":"Dia","rewardNum2":0,"rewardType3":"Dia","rewardNum3":0})",
         {1, 1}},
        {"friendsActiveDate", "friendsActive_sum", &Store::readFriendActiveDate, &Store::saveFriendActiveDate,
         R"({"friendId":"-1","type":"saveId","activeNum":0})", kCounted},
        {"friendsAgreeIcecreamData",
         "friendsAgreeIcecreamData_count",
         &Store::readFriendsAgreeIcecreamData,
         &Store::saveFriendsAgreeIcecreamData,
         R"({"saveId":"","iconId":1,"sendDate":0})",
         {1, 1}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.list);
        // Stores a single record, number 0, under any count. A count of 1 is therefore consistent,
        // 2 leaves a gap at number 1, and INT_MAX stands for a damaged save.
        const auto handOverList = [&](int count) {
            handOver(fill(R"("%s":%d,"%s":{"0":%s})", row.countKey, count, row.list, row.placeholder));
        };

        // Writing a list that was never read keeps what is stored.
        handOverList(1);
        row.write(store);
        // If the writer used its empty list in memory, the count would drop to 0 and the stored
        // record would be lost.
        EXPECT_EQ(saved(row.countKey), "1");
        // handOver has cleared what the previous row left unread, so these are the effects of this
        // write alone.
        EXPECT_EQ(effects(), row.afterWrite);

        // A gap gets a placeholder but is not listed.
        handOverList(2);
        row.read(store);
        // Reading has filled the gap in the save but has not corrected the count, which still says
        // 2.
        EXPECT_EQ(saved(row.list + "/1"), row.placeholder);
        EXPECT_EQ(saved(row.countKey), "2");
        // The order list is the exception: reading it has effects of its own, while the other
        // readers fill the gap without any.
        EXPECT_EQ(effects(), (row.list == "iceCreamOrder" ? Effects{1, 1} : kPlain));
        row.write(store);
        // The writer counts the records it holds, and the placeholder was not taken among them, so
        // 2 becomes 1.
        EXPECT_EQ(saved(row.countKey), "1");

        handOverList(INT_MAX);
        row.read(store);
        // With a count this large the reader must not fill gaps up to it. That would take over two
        // thousand million placeholders, so not even the first one may appear.
        EXPECT_EQ(saved(row.list + "/1"), "absent");

        // The next save does not inherit this one's records.
        handOver("");
        row.write(store);
        // The store has just read a record from the previous save. After handOver the list has to
        // be loaded afresh, and an empty save gives a count of 0; a leftover record would show up
        // here as 1.
        EXPECT_EQ(saved(row.countKey), "0");
    }
}

}  // namespace
}  // namespace quorrix::test
