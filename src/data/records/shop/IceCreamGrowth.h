#pragma once

#include "data/records/player/Jewels.h"

namespace quorrix {

/// Ice creams that grow by levels, and the machine that they are collected from.
class IceCreamGrowth : public virtual Jewels {
public:
    static int getMaxIcecreamLevel() { return 5; }
    int getIcecreamGrowLevel(int iceCream);
    void setIcecreamGrowLevel(int iceCream, int level);
    int getIcecreamGrowStartTime(int iceCream);
    void setIcecreamGrowStartTime(int iceCream, int time);
    int getIcecreamGrowStartType(int iceCream);
    void setIcecreamGrowStartType(int iceCream, int type);
    /// False at the highest level, whatever was set.
    bool getIsIcecreamCanGrow(int iceCream);
    void setIsIcecreamCanGrow(int iceCream, bool can);
    int getItemPieceNum();
    void setItemPieceNum(int count);
    int getSpeedIcecreamNum();
    void setSpeedIcecreamNum(int count);

    static int getMaxMachineLevel() { return 4; }
    int getIceCreamMachineLevel();
    void setIceCreamMachineLevel(int level);
    /// A cell of the machine's tables; 0 outside them.
    int getIceCreamMachineDate(int row, int column);
    static int getIceCreamRewardDate(int row, int column);

    /// On a new day, clears the count of collections.
    void checkCollectIcecreamDataRefresh();
    int getIceCreamCollectNum();
    void setIceCreamCollectNum(int count);
    int getLastCollectIcecreamDate();
    void setLastCollectIcecreamDate(int date);
};

}  // namespace quorrix
