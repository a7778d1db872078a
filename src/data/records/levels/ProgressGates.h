#pragma once

#include "data/records/levels/LevelTallies.h"
#include "data/records/levels/WorldProgress.h"
#include "data/records/shop/IceCreamStock.h"

namespace quorrix {

/// What the player's progress opens and pays.
class ProgressGates : public virtual WorldProgress, public virtual LevelTallies, public virtual IceCreamStock {
public:
    /// Whether the selected world is still locked although the one before it is done with.
    bool isCanNextWorld();
    bool isUnLockCar();
    bool isUnLockIcecream();
    bool isOpenFuntion(int type);
    /// How many boosters the selected level offers.
    int getUnlockBoostNum();
    static int getCompleteGold(int type);
    static int getOpenAreaData(int /*area*/) { return 0; }

    /// Counts, once, the levels that an older player is paid back for.
    void checkGoldReturn();
    int getGoldNumNew();
    void setGoldNumNew(int marker);
    int getGoldReturnNum();
    void setGoldReturnNum(int levels);

    /// Opens, once, the activities that an older player has already passed.
    void checkOldPlayer146();
    int getIsCheckedOldPlayer146();
    void setIsCheckedOldPlayer146(int checked);
    bool getIsOpenedActivity(int activity);
    void setIsOpenedActivity(int activity, bool opened);

    /// No world ties the shop to its last level yet. These select that level, if it exists, and answer -1.
    int getUnlockMachineType(int world);
    int getUnlockIceCreamType(int world);
    int getMakeIceCreamLeftTime();
    float getMakeIceCreamTimePercent();
    static int getIceCreamUnlockWorldState(int /*world*/) { return -1; }

private:
    int selectLastLevelOf(int world);
};

}  // namespace quorrix
