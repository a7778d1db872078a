#pragma once

#include "data/records/shop/DefaultTables.h"
#include "data/store/SaveDocument.h"

namespace quorrix {

/// What the ice-cream shop owns: materials, machines and unlocked orders. A missing stock or level reads -2.
class IceCreamStock : public virtual SaveDocument, public virtual DefaultTables {
public:
    /// Materials are numbered from 1.
    int getMaterialAmount(int material);
    void setMaterialAmount(int material, int amount);
    int getAllMaterialNum();

    /// The ice box is machine 3.
    int getMachineLevel(int machine);
    void setMachineLevel(int machine, int level);
    int getMaxIceBoxSpace();
    static bool isIceBoxSizeEnough(int /*count*/) { return true; }
    int getUnlockIcecreamOrderData(int world);
    void setUnlockIcecreamOrderData(int world, int state);
    int getPassIceCreamCollectNum(int level);
    void setPassIceCreamCollectNum(int level, bool taken);

    int getLastSellIceCreamDate();
    void setLastSellIceCreamDate(int date);
    int getLastSellIceCreamHour();
    void setLastSellIceCreamHour(int hour);
    int getCanSellIceCreamNum();
    void setCanSellIceCreamNum(int count);
};

}  // namespace quorrix
