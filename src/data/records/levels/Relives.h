#pragma once

#include "data/records/activity/HolidayEvent.h"
#include "data/records/activity/MatchEvent.h"
#include "data/records/activity/RollOvers.h"
#include "data/records/levels/LevelTallies.h"

namespace quorrix {

/// Continuing a lost level, for a price or for a video.
class Relives : public virtual LevelTallies,
                public virtual HolidayEvent,
                public virtual MatchEvent,
                public virtual RollOvers {
public:
    /// The price falls with every relive in a row. Outside the events the player's very first one is free.
    int getReliveGoldNum();
    int getReliveJewelNum() { return getReliveGoldNum(); }
    int getReliveNum();
    void setReliveNum(int count);
    int getContinueReliveNum() const { return continueReliveNum_; }
    void setContinueReliveNum(int count) { continueReliveNum_ = count; }
    bool getIsNeedGameReliveCountdown() const { return isNeedGameReliveCountdown_; }
    void setIsNeedGameReliveCountdown(bool needed) { isNeedGameReliveCountdown_ = needed; }

    /// On a new day, refills the relives by video and clears the day's lose counts.
    void checkReliveUseAdDataRefresh();
    int getReliveUseAdNum();
    void setReliveUseAdNum(int count);
    int getLastReliveUseAdDate();
    void setLastReliveUseAdDate(int date);

private:
    int continueReliveNum_ = 0;
    bool isNeedGameReliveCountdown_ = true;
};

}  // namespace quorrix
