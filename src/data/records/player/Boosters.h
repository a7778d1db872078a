#pragma once

#include "data/store/SaveDocument.h"

namespace quorrix {

/// Booster stocks and timers, and the boosters that last a day.
class Boosters : public virtual SaveDocument {
public:
    /// -2 for a booster that has no stock yet.
    int getBoosterAmount(int booster);
    void setBoosterAmount(int booster, int amount);
    void addItem(int booster, int amount);
    bool isBoosterUsable(int booster);
    static bool isBoosterLocked(int /*booster*/) { return false; }
    static void updateBoostUnlock() {}
    int getBoosterCacheNum(int booster);
    void setBoosterCacheNum(int booster, int amount);

    /// When the booster's timer ends; -1 while none runs.
    int getBoosterTime(int booster);
    /// Starts the timer unless it is running.
    void resetBoosterTimer(int booster);
    void stopBoosterTimer(int booster);
    static int getBoosterDefaultTime(int booster);
    static bool isBoosterTiming(int /*booster*/) { return true; }

    void addBoosterAmountByTimeLimit(int type, int amount);
    /// Takes one from the oldest grant of the type, or the whole grant if it holds no more than `amount`.
    void removeBoosterAmountByTimeLimit(int type, int amount);
    int getBoosterAmountByTimeLimit(int type);
    /// The time of the oldest grant of the type, or -1.
    int getBoosterLeftTimeByTL(int type);
    /// Drops the grants that are a day old.
    void clearTLBoosterByTime();
};

}  // namespace quorrix
