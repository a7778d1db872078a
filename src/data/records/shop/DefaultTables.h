#pragma once

#include <array>
#include <string>
#include <vector>

namespace quorrix {

/// One level of a machine (level, array, gold, jewel) or of the ice box (level, space, gold, three kinds of stone).
struct upgradeMachineStruct {
    int level = 0;
    int capacity = 0;
    int gold = 0;
    int price1 = 0;  ///< Jewels for a machine, stones of the first kind for the ice box.
    int price2 = 0;
    int price3 = 0;
};

struct upgradeLevelExpStruct {
    int level = 0;
    int exp = 0;
};

struct completeLevelRewardStruct {
    int level = 0;
    int unlockLevel = 0;
    int exp = 0;
    int silver = 0;
    int type1 = 0;
    int value1 = 0;
    int type2 = 0;
    int value2 = 0;
    int type3 = 0;
    int value3 = 0;
};

/// A recipe. The initial values are the default recipe.
struct iceCreamDataStruct {
    int id = 0;
    std::string name = "1";
    int type1 = 0;
    int value1 = 0;
    int type2 = 0;
    int value2 = 0;
    int type3 = 0;
    int value3 = 0;
    int price = 0;
    int level = 0;
    int time = 0;
    int node1 = 2;
    std::string skin1 = "a";
    int node2 = 6;
    std::string skin2 = "a";
    int node3 = 10;
    std::string skin3 = "a";
    int node4 = 13;
    std::string skin4 = "a";
    int saveTime = 0;  ///< Minutes.
};

/// The tables of "levelExp.dat" and "iceCream.dat". A position outside a table gives a record's initial values.
/// Machines are numbered 0 (fruit), 1 (waffle) and 2 (chocolate).
class DefaultTables {
public:
    static constexpr int kMachineCount = 3;

    void loadLevelExp();
    void loadIceCreamData();

    upgradeLevelExpStruct getRoleLevelExp(int position) const;
    /// Any pet but 0 and 1 is pet 2.
    upgradeLevelExpStruct getPetLevelExp(int pet, int position) const;
    completeLevelRewardStruct getCompleteLevelReward(int position) const;

    upgradeMachineStruct getIceBoxLevelData(int position) const;
    upgradeMachineStruct getFruitMachineLevelData(int position) const;
    upgradeMachineStruct getWaffleMachineLevelData(int position) const;
    upgradeMachineStruct getChocolateMachineLevelData(int position) const;
    static int getMachineMaxLevel() { return 3; }

    iceCreamDataStruct getIceCreamData(int machine, int position) const;
    /// The recipes that a machine of that level can make.
    std::vector<iceCreamDataStruct> getTypeLevelIceCreamData(int machine, int level) const;

    /// Draws a group of four items, and a variant of each.
    void setRandomIceCreamData();
    /// 0 is the group, 1 to 4 are the variants.
    int getRandomIceCreamData(int index) const;

private:
    std::vector<upgradeLevelExpStruct> roleLevels_;
    std::array<std::vector<upgradeLevelExpStruct>, 3> petLevels_;
    std::vector<completeLevelRewardStruct> levelRewards_;
    std::vector<upgradeMachineStruct> iceBoxLevels_;
    std::array<std::vector<upgradeMachineStruct>, kMachineCount> machineLevels_;
    std::array<std::vector<iceCreamDataStruct>, kMachineCount> recipes_;
    std::array<int, 5> randomIceCream_{};
};

}  // namespace quorrix
