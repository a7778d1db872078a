/*
 * Loads the level, reward and recipe tables from two JSON files and hands out their rows by
 * position. The field tables tie JSON names to struct members, and readTable applies them to the
 * rows of one named array. The two load methods must run before the getters can return file data,
 * since an empty table yields only default records. Apart from that, the class draws a random ice
 * cream and holds its group and variants in one array until the next draw.
 */
#include "data/records/shop/DefaultTables.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "data/store/RandomSource.h"
#include "data/store/RecordFields.h"

namespace quorrix {
namespace {

using Upgrade = upgradeMachineStruct;
using LevelExp = upgradeLevelExpStruct;
using Reward = completeLevelRewardStruct;
using Recipe = iceCreamDataStruct;

// clang-format off
constexpr RecordField<Upgrade> kIceBoxFields[] = {
    {"level", &Upgrade::level}, {"space", &Upgrade::capacity}, {"gold", &Upgrade::gold},
    {"stone1", &Upgrade::price1}, {"stone2", &Upgrade::price2}, {"stone3", &Upgrade::price3},
};
// Machines share their struct with the ice box, so "array" lands in capacity and "jewel" in
// price1, while price2 and price3 have no source here and stay 0.
constexpr RecordField<Upgrade> kMachineFields[] = {
    {"level", &Upgrade::level}, {"array", &Upgrade::capacity}, {"gold", &Upgrade::gold}, {"jewel", &Upgrade::price1},
};
constexpr RecordField<LevelExp> kLevelExpFields[] = {{"level", &LevelExp::level}, {"exp", &LevelExp::exp}};
constexpr RecordField<Reward> kRewardFields[] = {
    {"level", &Reward::level}, {"unlockLevel", &Reward::unlockLevel},
    {"exp", &Reward::exp},     {"silver", &Reward::silver},
    {"type1", &Reward::type1}, {"value1", &Reward::value1},
    {"type2", &Reward::type2}, {"value2", &Reward::value2},
    {"type3", &Reward::type3}, {"value3", &Reward::value3},
};
constexpr RecordField<Recipe> kRecipeFields[] = {
    {"id", &Recipe::id},       {"name", &Recipe::name},
    {"type1", &Recipe::type1}, {"value1", &Recipe::value1},
    {"type2", &Recipe::type2}, {"value2", &Recipe::value2},
    {"type3", &Recipe::type3}, {"value3", &Recipe::value3},
    {"price", &Recipe::price}, {"level", &Recipe::level},
    {"time", &Recipe::time},   {"saveTime", &Recipe::saveTime},
    {"node1", &Recipe::node1}, {"skin1", &Recipe::skin1},
    {"node2", &Recipe::node2}, {"skin2", &Recipe::skin2},
    {"node3", &Recipe::node3}, {"skin3", &Recipe::skin3},
    {"node4", &Recipe::node4}, {"skin4", &Recipe::skin4},
};
// clang-format on

/// The items of each group of random ice creams, and the number of variants of each item from the first on.
constexpr std::array<std::array<int, 4>, 4> kItemGroups{
    {{2, 6, 10, 13}, {3, 7, 11, 13}, {4, 8, 11, 13}, {5, 9, 12, 13}}};
// Item numbers start at 2, so this is subtracted before the lookup in kVariantCounts. Item 10
// reads index 8 and has 6 variants. The twelve counts cover items 2 to 13, and a new item in a
// group needs a count here as well.
constexpr int kFirstItem = 2;
constexpr std::array kVariantCounts{2, 1, 2, 1, 4, 3, 3, 5, 6, 5, 5, 4};

// Rows keep their order in the file, and that order is the position the getters take; the level
// inside a row plays no part in finding it.
template <class Record>
std::vector<Record> readTable(const Fields& file, const char* name, RecordFields<Record> fields) {
    std::vector<Record> table;
    for (const Fields& row : recordsIn(file.find<Array>(name))) table.push_back(readRecord<Record>(row, fields));
    return table;
}

}  // namespace

void DefaultTables::loadLevelExp() {
    const Fields file(readJsonFile("data/levelExp.dat"));
    iceBoxLevels_ = readTable<Upgrade>(file, "iceBoxLevelData", kIceBoxFields);
    // The order of these three fixes the machine numbers 0, 1 and 2 that the getters below index
    // with. The recipes use the same order.
    machineLevels_ = {readTable<Upgrade>(file, "frultMachineLevelData", kMachineFields),
                      readTable<Upgrade>(file, "waffleMachineLevelData", kMachineFields),
                      readTable<Upgrade>(file, "chocolateMachineLevelData", kMachineFields)};
    roleLevels_ = readTable<LevelExp>(file, "roleLevelExp", kLevelExpFields);
    petLevels_ = {readTable<LevelExp>(file, "petLevelExp0", kLevelExpFields),
                  readTable<LevelExp>(file, "petLevelExp1", kLevelExpFields),
                  readTable<LevelExp>(file, "petLevelExp2", kLevelExpFields)};
    levelRewards_ = readTable<Reward>(file, "levelReward", kRewardFields);
}

void DefaultTables::loadIceCreamData() {
    const Fields file(readJsonFile("data/iceCream.dat"));
    recipes_ = {readTable<Recipe>(file, "fruitMachine", kRecipeFields),
                readTable<Recipe>(file, "waffleMachine", kRecipeFields),
                readTable<Recipe>(file, "chocolateMachine", kRecipeFields)};
}

LevelExp DefaultTables::getRoleLevelExp(int position) const { return elementOr(roleLevels_, position); }
Reward DefaultTables::getCompleteLevelReward(int position) const { return elementOr(levelRewards_, position); }
Upgrade DefaultTables::getIceBoxLevelData(int position) const { return elementOr(iceBoxLevels_, position); }
Upgrade DefaultTables::getFruitMachineLevelData(int position) const { return elementOr(machineLevels_[0], position); }
Upgrade DefaultTables::getWaffleMachineLevelData(int position) const { return elementOr(machineLevels_[1], position); }
Upgrade DefaultTables::getChocolateMachineLevelData(int position) const {
    return elementOr(machineLevels_[2], position);
}

LevelExp DefaultTables::getPetLevelExp(int pet, int position) const {
    // The last table is the fallback for the pet number, so pet 7 at position 0 reads the first
    // row of "petLevelExp2".
    return elementOr(elementOr(petLevels_, pet, petLevels_.back()), position);
}

Recipe DefaultTables::getIceCreamData(int machine, int position) const {
    // An unknown machine has no table to search, so it gets the same default recipe as a position
    // outside a known table.
    const auto* recipes = findAt(recipes_, machine);
    return recipes ? elementOr(*recipes, position) : Recipe{};
}

std::vector<Recipe> DefaultTables::getTypeLevelIceCreamData(int machine, int level) const {
    // This is a copy, so the filter below leaves the loaded table whole for later calls.
    std::vector<Recipe> recipes = elementOr(recipes_, machine);
    // Recipes one level above the given one stay in: level 2 keeps those up to level 3. The sum is
    // made in 64 bits because the highest int plus 1 would overflow.
    std::erase_if(recipes, [level](const Recipe& recipe) { return recipe.level > std::int64_t{level} + 1; });
    return recipes;
}

void DefaultTables::setRandomIceCreamData() {
    const int group = RandomSource::getRandom() % static_cast<int>(kItemGroups.size());
    randomIceCream_[0] = group;
    // Slots 1 to 4 follow the order of the group's items. Group 1 holds items 3, 7, 11 and 13,
    // which have 1, 3, 5 and 4 variants, so its slot 1 is always 0 and its slot 2 is 0 to 2.
    // Variants count from 0.
    std::ranges::transform(kItemGroups[group], std::next(randomIceCream_.begin()),
                           [](int item) { return RandomSource::getRandom() % kVariantCounts[item - kFirstItem]; });
}

// Before the first draw all five slots are 0, which looks the same as group 0 with the first
// variant of each item.
int DefaultTables::getRandomIceCreamData(int index) const { return elementOr(randomIceCream_, index); }

}  // namespace quorrix
