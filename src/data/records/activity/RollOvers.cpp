/*
 * Daily and weekly reward slots, and the chances of the week activity, are moved on to a new
 * period here. Each slot carries its own date: one that has fallen behind is stamped with today
 * and made ready. Counters shared by the slots are cleared once, after the loop, if at least one
 * slot moved. The week activity's chances are cleared both with the daily slots and by a check
 * with its own date. When no period has changed, the checks neither write nor save.
 */
#include "data/records/activity/RollOvers.h"

#include "data/store/Calendar.h"
#include "data/store/SaveView.h"

namespace quorrix {
namespace {

constexpr int kDailySlots = 2;
constexpr ArrayKey kDailySlotDates{"lastRewardTodayDate", 0, 0, Effect::Count};
constexpr ArrayKey kDailySlotsReady{"isCanRewardToday", 1, -1, Effect::Count};
constexpr IntKey kCandyToday{"cottonCandyNumToday", 0, Effect::Count};

constexpr int kWeeklySlots = 7;
constexpr ArrayKey kWeeklySlotDates{"lastRewardWeekDate", 0, 0, Effect::Count};
constexpr ArrayKey kWeeklySlotsReady{"isCanRewardWeek", 1, -1, Effect::Count};
constexpr IntKey kCandyThisWeek{"cottonCandyNumWeek", 0, Effect::Count};
constexpr IntKey kWeekHighScore{"weekHighScore", 0, Effect::Count};

constexpr IntKey kEntries{"enterWeekActivityNum", 0, Effect::Count};
constexpr IntKey kChanceState{"weekActivityChanceState", 0, Effect::Count};
constexpr IntKey kChanceCompletions{"weekActivityChanceCompleteNum", 0, Effect::Count};
constexpr IntKey kChanceDate{"weekActivityChanceDate", 0, Effect::Count};
// The light tests for these two states; with another value it stays off, whatever the completions.
constexpr int kChanceUnearned = 0;
constexpr int kChanceReady = 1;
constexpr int kCompletionsPerChance = 3;

constexpr IntKey kSyncDate{"lastSyncWithServerTime", 0, Effect::Count};
constexpr IntKey kSyncHour{"lastSyncWithServerHour", 0, Effect::Count};
constexpr IntKey kSyncMinute{"lastSyncWithServerMinute", 0, Effect::Count};

}  // namespace

void RollOvers::checkStateToday() {
    const int today = Calendar::getCurDate();
    bool rolled = false;
    for (int slot = 0; slot < kDailySlots; ++slot) {
        // Slots are judged one by one, so a slot that is behind catches up even when the other is
        // current. A date ahead of today counts as current.
        if (getLastRewardTodayDate(slot) >= today) continue;
        setLastRewardTodayDate(slot, today);
        // Readiness is a flag, not a count: a reward left uncollected yesterday does not add a
        // second one today.
        setIsCanRewardToday(slot, true);
        rolled = true;
    }
    // Without this return, each call would wipe the candy counted so far today and save the game
    // again.
    if (!rolled) return;
    setCottonCandyNumToday(0);
    clearWeekActivityChances();
    saveGame();
}

void RollOvers::checkStateWeek() {
    bool rolled = false;
    for (int slot = 0; slot < kWeeklySlots; ++slot) {
        // A slot stamped earlier in the same week is left alone, so its ready flag keeps what was
        // set since.
        if (!Calendar::isNewWeekSince(getLastRewardWeekDate(slot))) continue;
        setLastRewardWeekDate(slot, Calendar::getCurDate());
        setIsCanRewardWeek(slot, true);
        rolled = true;
    }
    if (!rolled) return;
    setCottonCandyNumWeek(0);
    // Candy and high score belong to the whole week rather than to a slot, so a single slot that
    // moved on is enough to clear them.
    setWeekHighScore(0);
    saveGame();
}

void RollOvers::checkWeekActivityChanceClean() {
    const int today = Calendar::getCurDate();
    if (getWeekActivityChanceDate() >= today) return;
    // The stamp makes later calls on the same day return early; without it each would erase the
    // progress made since the last.
    setWeekActivityChanceDate(today);
    clearWeekActivityChances();
    saveGame();
}

// Leaves the chance date and the saving to the caller, since both callers save once after their
// own changes.
void RollOvers::clearWeekActivityChances() {
    setEnterWeekActivityNum(0);
    setWeekActivityChanceState(kChanceUnearned);
    setWeekActivityChanceCompleteNum(0);
}

bool RollOvers::getIsNeedWeekLight() {
    const int state = getWeekActivityChanceState();
    // A ready chance lights up regardless of completions, an unearned one from the third: 2
    // completions give false, 3 give true. In state 2 the result is false even with 3 completions,
    // until the chances are cleared.
    return state == kChanceReady ||
           (state == kChanceUnearned && getWeekActivityChanceCompleteNum() >= kCompletionsPerChance);
}

int RollOvers::getLastRewardTodayDate(int slot) { return save().read(kDailySlotDates, slot); }
void RollOvers::setLastRewardTodayDate(int slot, int date) { save().write(kDailySlotDates, slot, date); }
// The flag is stored as a number, 1 or 0 from the setter; zero and negative values read as false.
bool RollOvers::getIsCanRewardToday(int slot) { return save().read(kDailySlotsReady, slot) > 0; }
void RollOvers::setIsCanRewardToday(int slot, bool can) { save().write(kDailySlotsReady, slot, can); }
int RollOvers::getCottonCandyNumToday() { return save().read(kCandyToday); }
void RollOvers::setCottonCandyNumToday(int count) { save().write(kCandyToday, count); }

int RollOvers::getLastRewardWeekDate(int slot) {
    // While the whole array is absent, each slot reports 1 as its date, and checkStateWeek passes
    // that to the week test. Once the array exists, the slot is read through its key instead.
    return save().find<Array>(kWeeklySlotDates.name) ? save().read(kWeeklySlotDates, slot) : 1;
}

void RollOvers::setLastRewardWeekDate(int slot, int date) { save().write(kWeeklySlotDates, slot, date); }
bool RollOvers::getIsCanRewardWeek(int slot) { return save().read(kWeeklySlotsReady, slot) > 0; }
void RollOvers::setIsCanRewardWeek(int slot, bool can) { save().write(kWeeklySlotsReady, slot, can); }
int RollOvers::getCottonCandyNumWeek() { return save().read(kCandyThisWeek); }
void RollOvers::setCottonCandyNumWeek(int count) { save().write(kCandyThisWeek, count); }
int RollOvers::getWeekHighScore() { return save().read(kWeekHighScore); }
void RollOvers::setWeekHighScore(int score) { save().write(kWeekHighScore, score); }

int RollOvers::getEnterWeekActivityNum() { return save().read(kEntries); }
void RollOvers::setEnterWeekActivityNum(int count) { save().write(kEntries, count); }
int RollOvers::getWeekActivityChanceState() { return save().read(kChanceState); }
void RollOvers::setWeekActivityChanceState(int state) { save().write(kChanceState, state); }
int RollOvers::getWeekActivityChanceCompleteNum() { return save().read(kChanceCompletions); }
void RollOvers::setWeekActivityChanceCompleteNum(int count) { save().write(kChanceCompletions, count); }
int RollOvers::getWeekActivityChanceDate() { return save().read(kChanceDate); }
void RollOvers::setWeekActivityChanceDate(int date) { save().write(kChanceDate, date); }

int RollOvers::getLastSyncWithServerTime() { return save().read(kSyncDate); }
// Date, hour and minute are separate entries, so recording a full moment takes all three setters.
void RollOvers::setLastSyncWithServerTime(int date) { save().write(kSyncDate, date); }
int RollOvers::getLastSyncWithServerHour() { return save().read(kSyncHour); }
void RollOvers::setLastSyncWithServerHour(int hour) { save().write(kSyncHour, hour); }
int RollOvers::getLastSyncWithServerMinute() { return save().read(kSyncMinute); }
void RollOvers::setLastSyncWithServerMinute(int minute) { save().write(kSyncMinute, minute); }

}  // namespace quorrix
