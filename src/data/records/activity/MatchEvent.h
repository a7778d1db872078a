#pragma once

#include "data/store/SaveDocument.h"

namespace quorrix {

/// The daily matches and their weekly rewards.
class MatchEvent : public virtual SaveDocument {
public:
    /// On a new day, refills the chances and saves; true if it did.
    bool checkMatchDataReset();
    /// In a new week, unless a master match runs, clears the week's results and saves; true if it did.
    bool checkMatchWeekReset();

    int getMatchChanceNum();
    void setMatchChanceNum(int count);
    int getLastMatchReceiveChanceTime();
    void setLastMatchReceiveChanceTime(int date);
    int getLastMatchPos();
    void setLastMatchPos(int position);
    int getMatchMoney();
    void setMatchMoney(int amount);
    int getMatchMoneyDay();
    void setMatchMoneyDay(int amount);
    int getMatchAllScore();
    void setMatchAllScore(int score);
    int getMatchLastRewardWeekDate();
    void setMatchLastRewardWeekDate(int date);
    int getMatchMasterStartTime();
    void setMatchMasterStartTime(int time);
    int getMatchMasterStartDate();
    void setMatchMasterStartDate(int date);
    int getNeedUploadMatchTime();
    void setNeedUploadMatchTime(int time);
    int getMatchWeekRewardState(int slot);
    void setMatchWeekRewardState(int slot, int state);

    bool getIsMatchGameing() const { return isMatchGameing_; }
    void setIsMatchGameing(bool playing) { isMatchGameing_ = playing; }
    bool getIsFirstMatchActivity() const { return isFirstMatchActivity_; }
    void setIsFirstMatchActivity(bool first) { isFirstMatchActivity_ = first; }
    bool getIsNeedMatchActivityLight() const { return isFirstMatchActivity_; }

private:
    bool isMatchGameing_ = false;
    bool isFirstMatchActivity_ = true;
};

}  // namespace quorrix
