/*
 * Match progress is stored in the save and rolled over in two separate cycles, one by day and one
 * by week. Each check returns false and writes nothing when its period has not changed; otherwise
 * it stamps today's date, resets its values, saves once at the end and returns true. The daily
 * cycle covers chances, position and the day's money, the weekly one total money, score, reward
 * slots and the master match. The upload time belongs to neither.
 */
#include "data/records/activity/MatchEvent.h"

#include "data/store/Calendar.h"
#include "data/store/SaveView.h"

namespace quorrix {
namespace {

constexpr IntKey kChances{"matchChanceNum", 0, Effect::Count};
constexpr IntKey kChancesDate{"lastMatchReceiveChanceTime", 0, Effect::Count};
constexpr IntKey kPosition{"lastMatchPos", 0, Effect::Count};
constexpr IntKey kMoney{"matchMoney", 0, Effect::Count};
constexpr IntKey kMoneyToday{"matchMoneyDay", 0, Effect::Count};
constexpr IntKey kScore{"matchAllScore", 0, Effect::Count};
constexpr IntKey kWeekDate{"matchLastRewardWeekDate", 0, Effect::Count};
constexpr IntKey kMasterStartTime{"matchMasterStartTime", 0, Effect::Count};
constexpr IntKey kMasterStartDate{"matchMasterStartDate", 0, Effect::Count};
constexpr IntKey kUploadTime = clampedKey("needUploadMatchTime");
constexpr ArrayKey kWeekRewards{"matchWeekRewardState", 0, 0, Effect::None, IfAbsent::Create};

constexpr int kChancesPerDay = 3;
constexpr int kLastPodiumPosition = 3;
constexpr int kWeekRewardSlots = 5;

}  // namespace

bool MatchEvent::checkMatchDataReset() {
    const int today = Calendar::getCurDate();
    if (getLastMatchReceiveChanceTime() >= today) return false;
    // Chances are set to three, not increased by three, so unused ones from an earlier day are
    // lost.
    setMatchChanceNum(kChancesPerDay);
    setLastMatchReceiveChanceTime(today);
    // A position of 3 or lower goes back to 0, while 4 or more is carried into the new day.
    if (getLastMatchPos() <= kLastPodiumPosition) setLastMatchPos(0);
    setMatchMoneyDay(0);
    saveGame();
    return true;
}

bool MatchEvent::checkMatchWeekReset() {
    // A positive master start time blocks the reset before anything is written. The old week date
    // therefore stays, and the first call after that time is cleared still performs the overdue
    // reset.
    if (!Calendar::isNewWeekSince(getMatchLastRewardWeekDate()) || getMatchMasterStartTime() > 0) return false;
    setMatchLastRewardWeekDate(Calendar::getCurDate());
    setMatchMoney(0);
    // Covers slots 0 to 4. A slot added beyond these would keep its state from week to week unless
    // kWeekRewardSlots grows with it.
    for (int slot = 0; slot < kWeekRewardSlots; ++slot) setMatchWeekRewardState(slot, 0);
    setMatchAllScore(0);
    setMatchMasterStartTime(0);
    // The guard above looks at the start time alone, so a start date can still be stored at this
    // point and has to be cleared here.
    setMatchMasterStartDate(0);
    saveGame();
    return true;
}

int MatchEvent::getMatchChanceNum() { return save().read(kChances); }
void MatchEvent::setMatchChanceNum(int count) { save().write(kChances, count); }
int MatchEvent::getLastMatchReceiveChanceTime() { return save().read(kChancesDate); }
void MatchEvent::setLastMatchReceiveChanceTime(int date) { save().write(kChancesDate, date); }
int MatchEvent::getLastMatchPos() { return save().read(kPosition); }
void MatchEvent::setLastMatchPos(int position) { save().write(kPosition, position); }
int MatchEvent::getMatchMoney() { return save().read(kMoney); }
void MatchEvent::setMatchMoney(int amount) { save().write(kMoney, amount); }
int MatchEvent::getMatchMoneyDay() { return save().read(kMoneyToday); }
void MatchEvent::setMatchMoneyDay(int amount) { save().write(kMoneyToday, amount); }
int MatchEvent::getMatchAllScore() { return save().read(kScore); }
void MatchEvent::setMatchAllScore(int score) { save().write(kScore, score); }
int MatchEvent::getMatchLastRewardWeekDate() { return save().read(kWeekDate); }
void MatchEvent::setMatchLastRewardWeekDate(int date) { save().write(kWeekDate, date); }
int MatchEvent::getMatchMasterStartTime() { return save().read(kMasterStartTime); }
void MatchEvent::setMatchMasterStartTime(int time) { save().write(kMasterStartTime, time); }
int MatchEvent::getMatchMasterStartDate() { return save().read(kMasterStartDate); }
void MatchEvent::setMatchMasterStartDate(int date) { save().write(kMasterStartDate, date); }
int MatchEvent::getNeedUploadMatchTime() { return save().read(kUploadTime); }
void MatchEvent::setNeedUploadMatchTime(int time) { save().write(kUploadTime, time); }
int MatchEvent::getMatchWeekRewardState(int slot) { return save().read(kWeekRewards, slot); }
void MatchEvent::setMatchWeekRewardState(int slot, int state) { save().write(kWeekRewards, slot, state); }

}  // namespace quorrix
