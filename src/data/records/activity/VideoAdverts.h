#pragma once

#include "data/store/SaveDocument.h"

namespace quorrix {

/// The day's allowance of rewarded videos, which a long play time raises once.
class VideoAdverts : public virtual SaveDocument {
public:
    /// On a new day, refills the allowance.
    void checkWatchVideoAdDataRefresh();
    int getWatchVideoAdNum();
    void setWatchVideoAdNum(int count);
    int getLastWatchVideoAdDate();
    void setLastWatchVideoAdDate(int date);
    bool isWatchVideoAd();
    void setIsWatchVideoAd(bool watched);
    static int getWatchVideoAdReward();

    int getPlayGameTime();
    void setPlayGameTime(int seconds);
    /// Counts one second of play, and grants the bonus if that earned it.
    void addPlayGameTime();
    void checkWatchVideoAdTimes();
    bool getIsCanAddVideoAdNum();
    void setIsCanAddVideoAdNum(bool can);

    static void openAddVideoNumDialog() {}
    static void openNoVideoNumDialog() {}
};

}  // namespace quorrix
