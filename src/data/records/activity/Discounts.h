#pragma once

#include <string>

#include "data/records/activity/EventWindows.h"
#include "data/store/SaveDocument.h"

namespace quorrix {

/// Discounts and purchase bonuses.
class Discounts : public virtual SaveDocument, public virtual EventWindows {
public:
    /// Whether the player's own discount chance runs or today lies in the discount window.
    bool isDiscountActivityStart();
    /// Starts a chance of six hours.
    void addDiscountBoxChance();
    int getDiscountTime();
    void setDiscountTime(int time);
    /// What is left of the chance; empty when it is over.
    std::string getTmpDiscountSurplusTime();
    /// What is left of the window or, after it, of the chance.
    std::string getDiscountSurplusTime();
    static bool getIsNeedDiscountBoxLight() { return true; }

    /// The start or end, in seconds, of the remotely configured discount; -1 when there is none.
    static double getDiscountTimeByKey(const std::string& key, bool start);
    static bool whetherUnsealDiscountFromServerByKey(const std::string& key);
    static bool whetherUnsealLevelStartDiscount() { return false; }
    static bool whetherUnsealUnlimitLifeDiscount() { return false; }
    static bool whetherUnsealIapBouns() { return false; }
    static std::string getUnlimitLifeDiscountRestTimeStr() { return {}; }

    void resetIapBounsSaveData();
    Dictionary* getIAPWheelData();
    void saveIAPWheelData(Dictionary* wheel);
    int getLuckyBagBuyTime(int bag);
    void setLuckyBagBuyTime(int bag, int time);
};

}  // namespace quorrix
