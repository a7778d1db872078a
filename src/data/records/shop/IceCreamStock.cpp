/*
 * Reads and writes the ice-cream shop's state through one save key per value, so nothing is cached
 * here and a getter sees what the save holds at that moment. Array entries are addressed by
 * material, machine, world or level, and the sale's date, hour and count are single numbers. Only
 * materials need their number shifted before the lookup.
 */
#include "data/records/shop/IceCreamStock.h"

#include "data/store/SaveView.h"
#include "engine/base/Numbers.h"

namespace quorrix {
namespace {

// The first number is what a missing entry reads as: -2 for the three keys here, 0 for the
// collected levels.
constexpr ArrayKey kMaterials{"materials", -2, 0, Effect::None};
constexpr ArrayKey kMachineLevels{"machineLevel", -2, 0, Effect::None};
constexpr ArrayKey kUnlockOrders{"unlockIceCreamOrders", -2, 0, Effect::None};
constexpr ArrayKey kLevelsCollected{"passIceCreamCollectNum", 0, 0, Effect::None, IfAbsent::Create};
constexpr IntKey kSaleDate{"sellIceDate", 0, Effect::None};
constexpr IntKey kSaleHour{"sellIceHour", 0, Effect::None};
constexpr IntKey kSalesLeft{"sellIceNum", 0, Effect::None};

// The total covers indexes 0 to 8, which are materials 1 to 9.
constexpr int kMaterialCount = 9;
constexpr int kIceBox = 3;

}  // namespace

// Material 1 lies at index 0. The saturating subtraction keeps the lowest int from overflowing.
int IceCreamStock::getMaterialAmount(int material) { return save().read(kMaterials, saturatingSub(material, 1)); }

void IceCreamStock::setMaterialAmount(int material, int amount) {
    save().write(kMaterials, saturatingSub(material, 1), amount);
}

int IceCreamStock::getAllMaterialNum() {
    int total = 0;
    // Each addition saturates, so huge stored amounts stop at the int limit and do not wrap.
    for (int i = 0; i < kMaterialCount; ++i) total = saturatingAdd(total, save().stock(kMaterials, i));
    return total;
}

int IceCreamStock::getMachineLevel(int machine) { return save().read(kMachineLevels, machine); }
void IceCreamStock::setMachineLevel(int machine, int level) { save().write(kMachineLevels, machine, level); }
// Capacity is not stored: it follows from the level of machine 3 through the level table, so
// raising that level is enough to change it.
int IceCreamStock::getMaxIceBoxSpace() { return getIceBoxLevelData(getMachineLevel(kIceBox)).capacity; }
int IceCreamStock::getUnlockIcecreamOrderData(int world) { return save().read(kUnlockOrders, world); }
void IceCreamStock::setUnlockIcecreamOrderData(int world, int state) { save().write(kUnlockOrders, world, state); }
int IceCreamStock::getPassIceCreamCollectNum(int level) { return save().read(kLevelsCollected, level); }
void IceCreamStock::setPassIceCreamCollectNum(int level, bool taken) { save().write(kLevelsCollected, level, taken); }

int IceCreamStock::getLastSellIceCreamDate() { return save().read(kSaleDate); }
void IceCreamStock::setLastSellIceCreamDate(int date) { save().write(kSaleDate, date); }
int IceCreamStock::getLastSellIceCreamHour() { return save().read(kSaleHour); }
void IceCreamStock::setLastSellIceCreamHour(int hour) { save().write(kSaleHour, hour); }
int IceCreamStock::getCanSellIceCreamNum() { return save().read(kSalesLeft); }
void IceCreamStock::setCanSellIceCreamNum(int count) { save().write(kSalesLeft, count); }

}  // namespace quorrix
