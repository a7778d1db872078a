/*
 * Stores how far each ice cream has grown, in save arrays indexed by ice cream, and the collecting
 * machine's level and counters as single numbers. Two fixed tables give the machine's figures and
 * rewards. Whether an ice cream can grow combines its level with a stored flag, and the daily
 * count is cleared by comparing a stored date with today's. Apart from that daily reset, nothing
 * here calls saveGame.
 */
#include "data/records/shop/IceCreamGrowth.h"

#include <array>

#include "data/store/Calendar.h"
#include "data/store/SaveView.h"

namespace quorrix {
namespace {

constexpr ArrayKey kLevels{"icecreamGrowLevel", 0, 0, Effect::None, IfAbsent::Create};
// The default is -1 for start time and type, so an unset entry differs from a stored 0.
constexpr ArrayKey kStartTimes{"icecreamGrowStartTime", -1, -1, Effect::None, IfAbsent::Create};
constexpr ArrayKey kStartTypes{"icecreamGrowStartType", -1, -1, Effect::None, IfAbsent::Create};
constexpr ArrayKey kMayGrow{"isIcecreamCanGrow", 1, 1, Effect::None, IfAbsent::Create};
constexpr IntKey kItemPieces = clampedKey("itemPieceNum");
constexpr IntKey kSpeedUps = clampedKey("speedIcecreamNum");
constexpr IntKey kMachineLevel = clampedKey("iceCreamMachineLevel");
constexpr IntKey kCollections = clampedKey("iceCreamCollectNum");
constexpr IntKey kCollectionDate = clampedKey("lastCollectIcecreamDate");

using Row = std::array<int, 7>;

// The first column numbers the rows from 1, but the row argument counts from 0: the row that
// begins with 3 is row 2.
constexpr std::array<Row, 4> kMachineData{{
    {1, 100, 30, 0, 50, 3, 0},
    {2, 110, 27, 0, 100, 4, 5},
    {3, 120, 24, 0, 200, 5, 10},
    {4, 130, 20, 0, 400, 6, 20},
}};
constexpr int kDiscountedColumn = 2;
constexpr float kVipFactor = 0.8f;

// Each row grows by a fixed step per column, 2, 1 and 3 in turn, so row 2 at column 4 gives 12.
constexpr std::array<Row, 3> kMachineRewards{{
    {0, 2, 4, 6, 8, 10, 12},
    {0, 1, 2, 3, 4, 5, 6},
    {0, 3, 6, 9, 12, 15, 18},
}};

}  // namespace

int IceCreamGrowth::getIcecreamGrowLevel(int iceCream) { return save().read(kLevels, iceCream); }
void IceCreamGrowth::setIcecreamGrowLevel(int iceCream, int level) { save().write(kLevels, iceCream, level); }
int IceCreamGrowth::getIcecreamGrowStartTime(int iceCream) { return save().read(kStartTimes, iceCream); }
void IceCreamGrowth::setIcecreamGrowStartTime(int iceCream, int time) { save().write(kStartTimes, iceCream, time); }
int IceCreamGrowth::getIcecreamGrowStartType(int iceCream) { return save().read(kStartTypes, iceCream); }
void IceCreamGrowth::setIcecreamGrowStartType(int iceCream, int type) { save().write(kStartTypes, iceCream, type); }

bool IceCreamGrowth::getIsIcecreamCanGrow(int iceCream) {
    // The level comes first, so at level 5 a stored 1 has no effect. The flag itself is not
    // changed and counts again if the level is lowered.
    return getIcecreamGrowLevel(iceCream) < getMaxIcecreamLevel() && save().read(kMayGrow, iceCream) > 0;
}

void IceCreamGrowth::setIsIcecreamCanGrow(int iceCream, bool can) { save().write(kMayGrow, iceCream, can); }
int IceCreamGrowth::getItemPieceNum() { return save().read(kItemPieces); }
void IceCreamGrowth::setItemPieceNum(int count) { save().write(kItemPieces, count); }
int IceCreamGrowth::getSpeedIcecreamNum() { return save().read(kSpeedUps); }
void IceCreamGrowth::setSpeedIcecreamNum(int count) { save().write(kSpeedUps, count); }
int IceCreamGrowth::getIceCreamMachineLevel() { return save().read(kMachineLevel); }
void IceCreamGrowth::setIceCreamMachineLevel(int level) { save().write(kMachineLevel, level); }

int IceCreamGrowth::getIceCreamMachineDate(int row, int column) {
    const int value = elementOr(elementOr(kMachineData, row), column);
    // The cast drops the fraction: 27 becomes 21.6 and then 21 for a top VIP. Only this column is
    // reduced.
    return column == kDiscountedColumn && isTopVip() ? static_cast<int>(static_cast<float>(value) * kVipFactor) : value;
}

int IceCreamGrowth::getIceCreamRewardDate(int row, int column) {
    return elementOr(elementOr(kMachineRewards, row), column);
}

void IceCreamGrowth::checkCollectIcecreamDataRefresh() {
    const int today = Calendar::getCurDate();
    // Repeated calls on one day change nothing, and neither does a stored date later than today,
    // so a calendar that moves back does not clear the count.
    if (getLastCollectIcecreamDate() >= today) return;
    setIceCreamCollectNum(0);
    // Without the new date, the next call would clear the count again.
    setLastCollectIcecreamDate(today);
    saveGame();
}

int IceCreamGrowth::getIceCreamCollectNum() { return save().read(kCollections); }
void IceCreamGrowth::setIceCreamCollectNum(int count) { save().write(kCollections, count); }
int IceCreamGrowth::getLastCollectIcecreamDate() { return save().read(kCollectionDate); }
void IceCreamGrowth::setLastCollectIcecreamDate(int date) { save().write(kCollectionDate, date); }

}  // namespace quorrix
