#pragma once

#include "data/records/player/Lives.h"

namespace quorrix {

/// Jewels, and the VIP tiers that spending them reaches.
class Jewels : public virtual Lives {
public:
    int getJewelNum();
    /// A count below the one last read is spending, which adds to the lifetime total and may reach a tier.
    void setJewelNum(int jewels);
    int getAllCostJewelNum();
    void setAllCostJewelNum(int total);
    int getIapRewardNum() const { return iapReward_; }
    void setIapRewardNum(int amount) { iapReward_ = amount; }

    /// Rewards every tier that `spend` lifts the total across; the total itself is left to the caller.
    void checkVipComplete(int spend);
    void rewardVip(int tier);
    int getCurVipLevel();
    /// The total that reaches tiers 0 to 5; 0 for any other.
    static int getVipNeedJewel(int tier);

    int getBuyHeartNeedGold();
    int getBuyHeartNeedJewel();

protected:
    /// Players of the highest VIP level get better prices and limits.
    bool isTopVip();

private:
    int lastReadJewels_ = 0;
    int iapReward_ = 0;
};

}  // namespace quorrix
