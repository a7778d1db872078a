#pragma once

#include "data/records/player/Currencies.h"

namespace quorrix {

/// Up to two rewards; a type of -1 or an amount of 0 means none.
struct AchievementReward {
    int type1 = -1;
    int amount1 = 0;
    int type2 = -1;
    int amount2 = 0;
};

/// Achievements, the role's level, the pets' food and the energy meter.
class Achievements : public virtual Currencies {
public:
    int getMatchElementCount(int index);
    void setMatchElementCount(int index, int count);
    int getSpecialElementCount(int index);
    void setSpecialElementCount(int index, int count);
    int getPetAchieveData(int index);
    void setPetAchieveData(int index, int count);
    int getIapAchieveData(int index);
    void setIapAchieveData(int index, int count);
    int getActivityAchieveData(int index);
    void setActivityAchieveData(int index, int count);

    /// These four live in the device's key-value store, not in the save.
    static int getAchievementData(int group, int achievement, int level);
    static void setAchievementData(int group, int achievement, int level, int value);
    static int getAchievementLevel(int group);
    static void setAchievementLevel(int group, int value);

    static int getAchievementNeedData(int group, int achievement, int level);
    static AchievementReward getAchievementReward(int group, int achievement, int level);
    void rewardAchievement(int group, int achievement, int level);
    static int getMaxAchieveLevel();
    static int getAchieveCount(int /*group*/) { return 0; }
    static bool checkAchievementCompleteAll(int /*group*/, int /*achievement*/) { return true; }

    int getExp();
    void setExp(int exp);
    int getRoleLevel();
    void setRoleLevel(int level);

    /// -2 for a pet that has no stock yet.
    int getPetFood(int pet);
    void setPetFood(int pet, int amount);
    /// Kinds 1 to 3 feed one pet each, 4 the first two and 5 all three.
    void addPetFood(int kind, int amount);
    static int getPetLevel(int /*pet*/) { return 0; }

    static int getMaxEnergyNum() { return 4; }
    int getCurEnergyNum() const { return energy_; }
    /// True when the meter is full afterwards.
    bool addEnergy(int amount);
    void cleanEnergy() { energy_ = 0; }

private:
    void grant(int type, int amount);

    int energy_ = 0;
};

}  // namespace quorrix
