#pragma once

#include "data/records/activity/VideoAdverts.h"

namespace quorrix {

/// The life counter with its refill timer, and the spells of unlimited lives.
class Lives : public virtual VideoAdverts {
public:
    int getLifeNum();
    void setLifeNum(int lives);
    /// Adds lives whatever the limit, refreshes the menu and saves.
    void addHeartNolimit(int lives);
    int getMaxLife();
    bool isLifeFull();
    bool isLifeUpgraded();
    void upgradeLife();
    int getNextLifeTime();
    void setNextLifeTime(int time);
    void resetNextLifeTime();
    /// Playing costs no life.
    static bool ifCanStartGame() { return true; }
    static bool useLife() { return true; }

    /// When unlimited lives end; -1 if they never began.
    int getUnlimitLifeTime();
    void setUnlimitLifeTime(int time);
    void addUnlimitLifeTime(int minutes);

    /// Whether the reward for inviting friends is still unclaimed.
    bool isInviteRewardUseable(int index);
    /// Claims it.
    void getInviteReward(int index);
    static int getInviteRewardTime(int index);
    static int getInviteRewardNeedCount(int index);

protected:
    /// Extends the running spell, or starts one now.
    void extendUnlimitedLives(int seconds);
};

}  // namespace quorrix
