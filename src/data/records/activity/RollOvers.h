/*
 * Gives access to state that runs out with the day or the week: a date and a flag for numbered
 * reward slots, plain counts, the week activity's chances, and the time of the last sync. Virtual
 * inheritance lets a class that combines several record classes hold one shared SaveDocument, so
 * they all work on the same save. Three flags are the exception: they live in this object alone
 * and go with it.
 */
#pragma once

#include "data/store/SaveDocument.h"

namespace quorrix {

/// The reward slots and counters that start afresh each day or week, and the stamp of the last cloud sync.
class RollOvers : public virtual SaveDocument {
public:
    /// Each of these checks saves when it rolled something over, and writes nothing otherwise.
    void checkStateToday();
    void checkStateWeek();
    void checkWeekActivityChanceClean();

    int getLastRewardTodayDate(int slot);
    void setLastRewardTodayDate(int slot, int date);
    bool getIsCanRewardToday(int slot);
    void setIsCanRewardToday(int slot, bool can);
    int getCottonCandyNumToday();
    void setCottonCandyNumToday(int count);

    int getLastRewardWeekDate(int slot);
    void setLastRewardWeekDate(int slot, int date);
    bool getIsCanRewardWeek(int slot);
    void setIsCanRewardWeek(int slot, bool can);
    int getCottonCandyNumWeek();
    void setCottonCandyNumWeek(int count);
    int getWeekHighScore();
    void setWeekHighScore(int score);

    int getEnterWeekActivityNum();
    void setEnterWeekActivityNum(int count);
    int getWeekActivityChanceState();
    void setWeekActivityChanceState(int state);
    int getWeekActivityChanceCompleteNum();
    void setWeekActivityChanceCompleteNum(int count);
    int getWeekActivityChanceDate();
    void setWeekActivityChanceDate(int date);
    bool getIsNeedWeekLight();
    bool getIsWeekActivityGameing() const { return inWeekGame_; }
    void setIsWeekActivityGameing(bool playing) { inWeekGame_ = playing; }
    bool getISCanGetWeekReward() const { return weekRewardReady_; }
    void setISCanGetWeekReward(bool ready) { weekRewardReady_ = ready; }
    bool getIsTutWeekChance() const { return teachingWeekChance_; }
    void setIsTutWeekChance(bool teaching) { teachingWeekChance_ = teaching; }

    // Date, hour and minute are separate values, so stamping a sync takes all three setters.
    int getLastSyncWithServerTime();
    void setLastSyncWithServerTime(int date);
    int getLastSyncWithServerHour();
    void setLastSyncWithServerHour(int hour);
    int getLastSyncWithServerMinute();
    void setLastSyncWithServerMinute(int minute);
    static void updateExpireTime() {}

private:
    void clearWeekActivityChances();

    // Plain members behind inline setters: changing one of these three writes no save key, and a
    // new object starts with all of them false.
    bool inWeekGame_ = false;
    bool weekRewardReady_ = false;
    bool teachingWeekChance_ = false;
};

}  // namespace quorrix
