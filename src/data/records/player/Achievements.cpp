/*
 * Holds the tables of what achievements need and pay, and reads and writes the counters that go
 * with them. Counters, experience, role level and pet food go through save(), while achievement
 * progress and levels go to KeyValueStore under key names built from their indices. Needs and
 * rewards share one lookup, cellOf, which picks a row by group and achievement and then a cell by
 * level. rewardAchievement passes both halves of a reward to grant and then saves the game. The
 * energy meter is a plain member that nothing here writes to the save.
 */
#include "data/records/player/Achievements.h"

#include <algorithm>
#include <array>

#include "data/store/SaveView.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "engine/files/KeyValueStore.h"

namespace quorrix {
namespace {

constexpr ArrayKey kMatchElements{"generalData", 0, 0, Effect::None};
constexpr ArrayKey kSpecialElements{"specialData", 0, 0, Effect::None};
constexpr ArrayKey kPetCounts{"petData", 0, 0, Effect::None};
constexpr ArrayKey kPurchaseCounts{"iapData", 0, 0, Effect::None};
constexpr ArrayKey kActivityCounts{"activityData", 0, 0, Effect::None};
constexpr ArrayKey kPetFood{"petFood", -2, 0, Effect::None};
constexpr IntKey kExperience{"exp", 0, Effect::None};
constexpr IntKey kRoleLevel{"roleLevel", 0, Effect::None};

// Each row has this many cells; a shorter list, such as the {1} of group 4, leaves levels 1 to 5
// at zero.
constexpr int kLevelCount = 6;

// The three food values must stay consecutive and in pet order, since grant subtracts kFood0 to
// get the pet's index.
enum RewardType { kGold, kSilver, kExp, kFood0, kFood1, kFood2 };

/// What each level of a run of achievements in one group needs, or pays.
template <class Cell>
struct Row {
    int group;
    int firstAchievement;
    int lastAchievement;
    std::array<Cell, kLevelCount> levels;
};

// Both ends of an achievement range are inclusive, and the ranges within a group do not overlap,
// so row order does not matter. Group 0, achievement 3, level 2 falls in the first row and needs
// 2500.
constexpr Row<int> kAchievementNeedData[] = {
    {0, 0, 5, {200, 1000, 2500, 5000, 10000, 50000}},
    {0, 6, 6, {50, 200, 500, 1000, 5000, 10000}},
    {1, 5, 5, {5, 20, 50, 100, 200, 500}},
    {1, 6, 6, {10, 40, 70, 100, 130, 160}},
    {4, 2, 2, {1}},
};

// clang-format off
constexpr Row<AchievementReward> kAchievementRewardData[] = {
    {0, 0, 6, {{{kFood0, 1}, {kFood0, 5}, {kFood0, 10},
                {kFood0, 20, kSilver, 10}, {kFood0, 50, kSilver, 20}, {kFood0, 100, kSilver, 50}}}},
    {1, 5, 6, {{{kGold, 10}, {kGold, 30}, {kGold, 50},
                {kGold, 100}, {kGold, 100, kSilver, 100}, {kGold, 200, kSilver, 200}}}},
    {4, 2, 2, {{{kGold, 10, kExp, 50}}}},
};
// clang-format on

template <class Cell, size_t kRows>
Cell cellOf(const Row<Cell> (&table)[kRows], int group, int achievement, int level) {
    // Without a matching row the result is a value-initialised cell: a need of 0, or a reward with
    // types of -1 and amounts of 0, which grant ignores.
    for (const auto& row : table) {
        if (row.group == group && achievement >= row.firstAchievement && achievement <= row.lastAchievement) {
            return elementOr(row.levels, level);
        }
    }
    return {};
}

struct PetRange {
    int first = 0;
    int end = 0;
};

// Indexed by food kind, with `end` exclusive: kind 4 is {0, 2} and feeds pets 0 and 1. Kind 0 is
// an empty range, so addPetFood changes nothing for it.
constexpr std::array<PetRange, 6> kPetsFedByKind{{{}, {0, 1}, {1, 2}, {2, 3}, {0, 2}, {0, 3}}};

// Existing progress is found only under this exact format. The underscores keep indices apart: 1,
// 23 and 12, 3 would otherwise run together into the same key.
std::string progressKey(int group, int achievement, int level) {
    return fill("AchievementData%d_%d_%d", group, achievement, level);
}

std::string levelKey(int group) { return fill("AchievementLevel%d", group); }

}  // namespace

int Achievements::getMatchElementCount(int index) { return save().read(kMatchElements, index); }
void Achievements::setMatchElementCount(int index, int count) { save().write(kMatchElements, index, count); }
int Achievements::getSpecialElementCount(int index) { return save().read(kSpecialElements, index); }
void Achievements::setSpecialElementCount(int index, int count) { save().write(kSpecialElements, index, count); }
int Achievements::getPetAchieveData(int index) { return save().read(kPetCounts, index); }
void Achievements::setPetAchieveData(int index, int count) { save().write(kPetCounts, index, count); }
int Achievements::getIapAchieveData(int index) { return save().read(kPurchaseCounts, index); }
void Achievements::setIapAchieveData(int index, int count) { save().write(kPurchaseCounts, index, count); }
int Achievements::getActivityAchieveData(int index) { return save().read(kActivityCounts, index); }
void Achievements::setActivityAchieveData(int index, int count) { save().write(kActivityCounts, index, count); }
int Achievements::getExp() { return save().read(kExperience); }
void Achievements::setExp(int exp) { save().write(kExperience, exp); }
int Achievements::getRoleLevel() { return save().read(kRoleLevel); }
void Achievements::setRoleLevel(int level) { save().write(kRoleLevel, level); }
int Achievements::getPetFood(int pet) { return save().read(kPetFood, pet); }
void Achievements::setPetFood(int pet, int amount) { save().write(kPetFood, pet, amount); }

int Achievements::getAchievementData(int group, int achievement, int level) {
    // The fallback of -1 tells progress that was never stored from a stored 0.
    return KeyValueStore::instance().getInt(progressKey(group, achievement, level), -1);
}

void Achievements::setAchievementData(int group, int achievement, int level, int value) {
    KeyValueStore::instance().setInt(progressKey(group, achievement, level), value);
}

int Achievements::getAchievementLevel(int group) { return KeyValueStore::instance().getInt(levelKey(group), 0); }
void Achievements::setAchievementLevel(int group, int value) {
    KeyValueStore::instance().setInt(levelKey(group), value);
}
int Achievements::getMaxAchieveLevel() { return kLevelCount; }

int Achievements::getAchievementNeedData(int group, int achievement, int level) {
    return cellOf(kAchievementNeedData, group, achievement, level);
}

AchievementReward Achievements::getAchievementReward(int group, int achievement, int level) {
    return cellOf(kAchievementRewardData, group, achievement, level);
}

// Checks neither the need nor whether the level was paid before, so the caller decides when a
// reward is due.
void Achievements::rewardAchievement(int group, int achievement, int level) {
    const AchievementReward reward = getAchievementReward(group, achievement, level);
    grant(reward.type1, reward.amount1);
    grant(reward.type2, reward.amount2);
    saveGame();
}

void Achievements::grant(int type, int amount) {
    // Also skips the unused second half of a reward, whose amount is 0.
    if (amount <= 0) return;
    switch (type) {
    case kGold: return setGoldNum(saturatingAdd(getGoldNum(), amount), true);
    case kSilver: return setSilverNum(saturatingAdd(getSilverNum(), amount));
    case kExp: return save().add(kExperience, amount);
    case kFood0:
    case kFood1:
    // Turns the reward type into a pet index: kFood1 is 4 and kFood0 is 3, which gives pet 1.
    case kFood2: return save().add(kPetFood, type - kFood0, amount);
    default: return;
    }
}

void Achievements::addPetFood(int kind, int amount) {
    if (amount <= 0) return;
    const PetRange pets = elementOr(kPetsFedByKind, kind);
    for (int pet = pets.first; pet < pets.end; ++pet) save().add(kPetFood, pet, amount);
}

bool Achievements::addEnergy(int amount) {
    // Surplus energy is dropped: at 3 of 4, adding 5 leaves 4 and returns true.
    energy_ = std::min(saturatingAdd(energy_, amount), getMaxEnergyNum());
    return energy_ == getMaxEnergyNum();
}

}  // namespace quorrix
