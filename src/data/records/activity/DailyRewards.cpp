/*
 * Decides what a returning player gets: a level that pays for an hour, a run of sign-in days, four
 * wheel prizes a day and a counter of star rewards. The state lives in the save and no timer
 * renews it. Instead the getters compare stored dates with the clock and replace what is out of
 * date, so asking for the level, the login index or the prizes may change the save. The other
 * sign-in methods build on getTodaysLoginIndex.
 */
#include "data/records/activity/DailyRewards.h"

#include <algorithm>
#include <array>

#include "data/store/Calendar.h"
#include "data/store/RandomSource.h"
#include "data/store/SaveView.h"
#include "engine/base/Numbers.h"

namespace quorrix {
namespace {

constexpr IntKey kRewardLevelDate{"levelrewarddate", 0, Effect::None, IfAbsent::Create};
constexpr char kRewardLevel[] = "levelrewardinfo";
constexpr int kRewardLevelsAhead = 5;

constexpr char kSignInStart[] = "firstloginstamp";
constexpr char kSignInDays[] = "loginrewardstatus";
constexpr int kSignInRunDays = 25;
constexpr int kSignInGate = 6;
// Indexed by the day of the run, from 0: days 0 and 1 are free, day 6 costs 3, and day 24, the
// last of a run, costs 8.
constexpr std::array kSkipPriceByDay{0, 0, 1, 1, 1, 1, 3, 3, 3, 3, 3, 5, 5, 5, 5, 5, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8};

constexpr IntKey kSpinsLeft{"spintimes", 0, Effect::None, IfAbsent::Create};
constexpr IntKey kSpinsUsed{"spincount", 0, Effect::None};
constexpr IntKey kPrizeDate{"dailyspindate", 0, Effect::None};
constexpr char kPrizes[] = "dailyspinprize";

struct Prize {
    int kind;  ///< 0 gold, 1 silver, 2 lives.
    int value;
};

constexpr int kTierCount = 4;
constexpr int kPrizesPerTier = 3;
// The row is the tier and the column the pick, so getPrizeFromTier(2, 1) finds {1, 50}, which is
// 50 silver.
constexpr std::array<std::array<Prize, kPrizesPerTier>, kTierCount> kPrizeTiers{{
    {{{0, 5}, {1, 10}, {2, 1}}},
    {{{0, 10}, {1, 25}, {2, 2}}},
    {{{0, 25}, {1, 50}, {2, 3}}},
    {{{0, 50}, {1, 100}, {2, 5}}},
}};

constexpr IntKey kNextStarReward{"kNextStarRwdIdx", 0, Effect::Save, IfAbsent::Create};
constexpr int kStarRewardCount = 10;

// Counting from midnights instead of login times puts a login at 23:00 and the next at 1:00 on
// successive days.
int lastMidnight() { return saturatingSub(Calendar::getCurrentTime(), Calendar::secondsSinceMidnight()); }

}  // namespace

// The level of the day

int DailyRewards::getDailyLevelRewardTime() {
    const int today = Calendar::getCurDate();
    if (save().number(kRewardLevelDate.name) == today && save().child(kRewardLevel)) {
        return save().child(kRewardLevel).number("time");
    }

    int world = getFurthestWorld();
    int level = saturatingAdd(getFurthestLevel(), kRewardLevelsAhead);
    if (!findWorld(world)) return 0;
    // With 15 levels in the world and level 12 reached, 12 + 5 = 17 carries over to level 2 of the
    // next world.
    if (level >= levelCount(world)) {
        level -= levelCount(world);
        ++world;
    }
    // Leaving with 0 stores nothing, so the next call tries again.
    if (!findWorld(world) || world >= getMaxWorld()) return 0;

    const int end = saturatingAdd(Calendar::getCurrentTime(), kSecondsPerHour);
    save().set(kRewardLevel, dictionaryOf({{"world", world}, {"level", level}, {"time", end}}));
    save().write(kRewardLevelDate, today);
    return end;
}

void DailyRewards::setDailyLevelRewardTime(int time) { save().ensureChild(kRewardLevel).set("time", time); }
int DailyRewards::getDailyLevelRewardDate() { return save().read(kRewardLevelDate); }

LevelPosition DailyRewards::getDailyRewardLevel() {
    // This call has to come first, since it may choose the level that is read below. Its 0 for "no
    // level left" also counts as over.
    if (Calendar::getCurrentTime() >= getDailyLevelRewardTime()) return kNoLevel;
    const Fields chosen = save().child(kRewardLevel);
    return {chosen.number("world", kNoLevel.world), chosen.number("level", kNoLevel.level)};
}

// The sign-in run

int DailyRewards::getTodaysLoginIndex() {
    const auto start = save().findNumber(kSignInStart);
    if (!start) {
        save().set(kSignInStart, lastMidnight());
        return 0;
    }
    // A start three midnights ago gives 3. After day 24, or with the clock set back by a day or
    // more, the result is out of range and a new run begins.
    const int day = saturatingSub(lastMidnight(), *start) / kSecondsPerDay;
    if (day >= 0 && day < kSignInRunDays) return day;
    setLoginRewardStatus(false, false);
    return 0;
}

void DailyRewards::setLoginRewardStatus(bool skip, bool /*unused*/) {
    if (!skip) {
        save().set(kSignInStart, lastMidnight());
        getUserSave()->remove(kSignInDays);
        return;
    }
    const int day = getTodaysLoginIndex();
    // The list is extended only if the payment for today's price goes through.
    if (useMoney(getSignSkipGold(day), "skip_sign")) extendTo(save().ensure<Array>(kSignInDays), day - 1, 0);
}

Ptr<Array> DailyRewards::getLoginRewardStatus() {
    const Ptr<Array> days = save().find<Array>(kSignInDays);
    return days ? days : make<Array>();
}

bool DailyRewards::getLoginReward() {
    const int day = getTodaysLoginIndex();
    // On day 3 the entries for days 0, 1 and 2 must exist, so a size of 3 is enough; today's own
    // entry is not required.
    return getLoginRewardStatus()->size() >= day;
}

int DailyRewards::getSignSkipGold(int day) { return elementOr(kSkipPriceByDay, day); }

bool DailyRewards::showDailySign() {
    // Called for its effect of starting or renewing the run; up to index 6 this method leaves the
    // run alone.
    if (furthestGlobalIndex() > kSignInGate) getTodaysLoginIndex();
    return false;
}

// The prize wheel

int DailyRewards::getSpinTimes() { return save().read(kSpinsLeft); }
void DailyRewards::setSpinTimes(int spins) { save().write(kSpinsLeft, spins); }
int DailyRewards::getSpinCount() { return save().read(kSpinsUsed); }
void DailyRewards::setSpinCount(int spins) { save().write(kSpinsUsed, spins); }
void DailyRewards::addSpinTimes() { setSpinTimes(saturatingAdd(std::max(getSpinTimes(), 0), 1)); }

void DailyRewards::useSpinTimes() {
    save().add(kSpinsUsed, 1);
    // With no spins left the count stays at 0, though the use has still been counted above.
    setSpinTimes(std::max(getSpinTimes(), 1) - 1);
}

Array* DailyRewards::getSpinPrizes() {
    const int today = Calendar::getCurDate();
    Array& prizes = save().ensure<Array>(kPrizes);
    // The stored list is kept only if it is from today and complete, so opening the wheel again
    // shows the same prizes.
    if (save().read(kPrizeDate) == today && prizes.size() == kTierCount) return &prizes;
    save().write(kPrizeDate, today);
    prizes.clear();
    prizes.append(getPrizeFromTier(0, RandomSource::getRandom() % kPrizesPerTier));
    for (int tier = 1; tier < kTierCount; ++tier) {
        prizes.append(getPrizeFromTier(tier, RandomSource::nextRandom() % kPrizesPerTier));
    }
    return &prizes;
}

Ptr<Array> DailyRewards::getAllSpinPrizes() {
    auto all = make<Array>();
    for (const auto& tier : kPrizeTiers) {
        for (const Prize& prize : tier) all->append(creatPrize(prize.kind, prize.value));
    }
    return all;
}

Ptr<Array> DailyRewards::getPrizeFromTier(int tier, int index) {
    const auto* prizes = findAt(kPrizeTiers, tier);
    const Prize* prize = prizes ? findAt(*prizes, index) : nullptr;
    return prize ? creatPrize(prize->kind, prize->value) : nullptr;
}

Ptr<Array> DailyRewards::creatPrize(int kind, int value) { return arrayOf({kind, value}); }

// Star rewards

int DailyRewards::getNextStarRewardIndex() { return save().read(kNextStarReward); }

bool DailyRewards::updateNextStarRewardIndex() {
    save().add(kNextStarReward, 1);
    // Moving from 8 to 9 returns true and from 9 to 10 false, because the rewards are numbered 0
    // to 9.
    return getNextStarRewardIndex() < kStarRewardCount;
}

}  // namespace quorrix
