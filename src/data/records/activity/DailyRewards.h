#pragma once

#include "data/records/levels/WorldProgress.h"
#include "data/records/player/Currencies.h"

namespace quorrix {

/// The rewards for coming back: the level of the day, the sign-in run, the prize wheel and the star rewards.
class DailyRewards : public virtual Currencies, public virtual WorldProgress {
public:
    /// When today's level stops paying, which is an hour after the day's first call chose it; 0 if no level is left.
    int getDailyLevelRewardTime();
    void setDailyLevelRewardTime(int time);
    int getDailyLevelRewardDate();
    /// kNoLevel once the time is over.
    LevelPosition getDailyRewardLevel();

    /// The day of the sign-in run, from 0. A run starts again after 25 days.
    int getTodaysLoginIndex();
    /// With `skip`, pays to catch up with today; without, starts a new run.
    void setLoginRewardStatus(bool skip, bool unused);
    /// One entry for each day taken.
    Ptr<Array> getLoginRewardStatus();
    /// Whether no day of the run was missed.
    bool getLoginReward();
    static int getSignSkipGold(int day);
    /// Brings the run up to date; there is no sheet to show, so the answer is false.
    bool showDailySign();

    int getSpinTimes();
    void setSpinTimes(int spins);
    void addSpinTimes();
    void useSpinTimes();
    int getSpinCount();
    void setSpinCount(int spins);
    /// Today's four prizes, one from each tier.
    Array* getSpinPrizes();
    static Ptr<Array> getAllSpinPrizes();
    /// Null outside the table.
    static Ptr<Array> getPrizeFromTier(int tier, int index);
    static Ptr<Array> creatPrize(int kind, int value);

    int getNextStarRewardIndex();
    /// Moves on to the next star reward; false when there is none left.
    bool updateNextStarRewardIndex();
    static bool whetherUnsealStarBonus() { return false; }
    static bool whetherCanGetStarReward() { return false; }
    static void showStarReward() {}
};

}  // namespace quorrix
