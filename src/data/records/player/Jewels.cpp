/*
 * Tracks jewels and the lifetime total spent, from which the VIP level is worked out on demand,
 * not stored. setJewelNum treats a drop from the last value read as spending, rewards the tiers it
 * crosses and adds it to the total. Callers therefore need to call getJewelNum just before
 * setJewelNum.
 */
#include "data/records/player/Jewels.h"

#include <array>

#include "data/store/Calendar.h"
#include "data/store/SaveView.h"
#include "engine/base/Numbers.h"

namespace quorrix {
namespace {

constexpr IntKey kJewels{"jewel", 0, Effect::Count | Effect::Refresh};
constexpr IntKey kJewelsSpent = clampedKey("allCostJewelNum");

struct VipTier {
    int jewelsSpent = 0;
    int unlimitedLifeSeconds = 0;
};

constexpr std::array<VipTier, 6> kVipTiers{
    {{100, 30 * kSecondsPerMinute}, {500}, {2000}, {5000, 6 * kSecondsPerHour}, {10000}, {20000}}};
/// The last tier is only ever shown as a goal; spending does not reach it.
constexpr int kTopVipLevel = 5;

// The level is the number of thresholds reached: 2500 passes 100, 500 and 2000 but not 5000, which
// gives 3. The bound keeps the level at 5 or below.
int vipLevelAt(int jewelsSpent) {
    int level = 0;
    while (level < kTopVipLevel && jewelsSpent >= kVipTiers[level].jewelsSpent) ++level;
    return level;
}

}  // namespace

int Jewels::getJewelNum() {
    lastReadJewels_ = save().read(kJewels);
    return lastReadJewels_;
}

void Jewels::setJewelNum(int jewels) {
    if (const int spend = saturatingSub(lastReadJewels_, jewels); spend > 0) {
        // Must run before the total is raised, since it compares the stored total with that total
        // plus `spend`. From 90, spending 450 gives 540 and rewards tiers 0 and 1.
        checkVipComplete(spend);
        save().add(kJewelsSpent, spend);
    }
    save().write(kJewels, jewels);
}

int Jewels::getAllCostJewelNum() { return save().read(kJewelsSpent); }
void Jewels::setAllCostJewelNum(int total) { save().write(kJewelsSpent, total); }

void Jewels::checkVipComplete(int spend) {
    const int reached = vipLevelAt(saturatingAdd(getAllCostJewelNum(), spend));
    for (int tier = getCurVipLevel(); tier < reached; ++tier) rewardVip(tier);
}

void Jewels::rewardVip(int tier) {
    const int seconds = elementOr(kVipTiers, tier).unlimitedLifeSeconds;
    // Only tiers 0 and 3 carry a reward; the others end here without a save.
    if (seconds == 0) return;
    extendUnlimitedLives(seconds);
    saveGame();
}

int Jewels::getCurVipLevel() { return vipLevelAt(getAllCostJewelNum()); }
int Jewels::getVipNeedJewel(int tier) { return elementOr(kVipTiers, tier).jewelsSpent; }
bool Jewels::isTopVip() { return getCurVipLevel() == kTopVipLevel; }
int Jewels::getBuyHeartNeedGold() { return isTopVip() ? 1200 : 1500; }
int Jewels::getBuyHeartNeedJewel() { return isTopVip() ? 40 : 50; }

}  // namespace quorrix
