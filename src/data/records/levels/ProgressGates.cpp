/*
 * Compares the player's progress with fixed level numbers to decide what is open, and runs two
 * checks that happen once per save. Most gates take the furthest level's number over all worlds,
 * counted from 1, and open when it is strictly greater than the gate. Methods that look at another
 * level move the shared selection: those with a ScopedSelection put it back, while
 * selectLastLevelOf leaves it moved. The one-time checks store a marker and save, so later calls
 * return at once.
 */
#include "data/records/levels/ProgressGates.h"

#include <algorithm>
#include <array>
#include <limits>

#include "data/store/SaveView.h"

namespace quorrix {
namespace {

constexpr IntKey kGoldReturnMarker{"goldNew", -1, Effect::Count};
constexpr IntKey kGoldReturnLevels = clampedKey("goldReturnNum");
constexpr IntKey kOldPlayerChecked = clampedKey("isCheckedOldPlayer146");
constexpr ArrayKey kOpenedActivities{"isOpenedActivity", 0, 0, Effect::None, IfAbsent::Create};

// Each of these opens on the level after the one given, counted over all worlds.
constexpr std::array kFunctionGates{10, 15, 20, 25};
constexpr std::array kBoosterGates{5, 7, 16, 22};
constexpr int kIceCreamGate = 25;
constexpr int kActivityGate = 25;

constexpr int kActivityCount = 9;
constexpr int kCompletionsToMaster = 3;
constexpr int kCarLevel = 4;
constexpr std::array kCompletionGold{1, 2, 3};

}  // namespace

bool ProgressGates::isCanNextWorld() {
    ScopedSelection scope(*this);
    // Copied before select moves the selection, since the calls below still need the original
    // world.
    const int world = getLevelSelection().world;
    if (world <= 0) return false;
    const bool unlocked = isLevelUnlocked(world, 0, false);
    bool lastLevelMastered = false;
    if (findWorld(world - 1)) {
        const int lastLevel = levelCount(world - 1) - 1;
        scope.select(world - 1, lastLevel);
        // getGlobalIndex counts from 1 and the completion array from 0, hence the - 1. The last
        // level must have been completed three times.
        lastLevelMastered = getCompleteLevelAmount(getGlobalIndex(world - 1, lastLevel) - 1) >= kCompletionsToMaster;
    }
    // Reads the selection as it stands now: the previous world if it was found above. Moving this
    // line before the select would ask about a different world.
    const bool orderOpen = getUnlockIcecreamOrderData(getLevelSelection().world) > 0;
    return (lastLevelMastered || orderOpen) && !unlocked;
}

bool ProgressGates::isUnLockCar() {
    ScopedSelection scope(*this);
    // isLevelBeaten without arguments reads the selection, so level 4 of world 0 has to be
    // selected first.
    scope.select(0, kCarLevel);
    return isLevelBeaten() || getFurthestWorld() > 0 || getFurthestLevel() > kCarLevel + 1;
}

bool ProgressGates::isUnLockIcecream() { return furthestGlobalIndex() > kIceCreamGate; }

bool ProgressGates::isOpenFuntion(int type) {
    // A type outside the table gets the largest int as its gate, which no number exceeds, so it
    // stays closed.
    return furthestGlobalIndex() > elementOr(kFunctionGates, type, std::numeric_limits<int>::max());
}

int ProgressGates::getUnlockBoostNum() {
    const int number = getGlobalIndex(getLevelSelection().world, getLevelSelection().level);
    // Counts the gates already passed: number 5 gives 0, 6 gives 1 and 8 gives 2.
    return static_cast<int>(std::ranges::count_if(kBoosterGates, [number](int gate) { return number > gate; }));
}

int ProgressGates::getCompleteGold(int type) { return elementOr(kCompletionGold, type); }

void ProgressGates::checkGoldReturn() {
    if (getGoldNumNew() >= 0) return;
    // Only levels before the furthest count: number 12 leaves 11. The max keeps a number of 0 from
    // giving -1.
    const int passed = std::max(furthestGlobalIndex(), 1) - 1;
    if (const int mastered = countLevelsCompleted(passed, kCompletionsToMaster); mastered > 0) {
        setGoldReturnNum(mastered);
    }
    // Moves the marker from -1 to 0 even when nothing was mastered, so that the count is not
    // repeated.
    setGoldNumNew(0);
    saveGame();
}

int ProgressGates::getGoldNumNew() { return save().read(kGoldReturnMarker); }
void ProgressGates::setGoldNumNew(int marker) { save().write(kGoldReturnMarker, marker); }
int ProgressGates::getGoldReturnNum() { return save().read(kGoldReturnLevels); }
void ProgressGates::setGoldReturnNum(int levels) { save().write(kGoldReturnLevels, levels); }

void ProgressGates::checkOldPlayer146() {
    if (getIsCheckedOldPlayer146() > 0) return;
    // Set for every player, far enough or not, so passing the gate later does not open the
    // activities through this check.
    setIsCheckedOldPlayer146(1);
    if (furthestGlobalIndex() > kActivityGate) {
        for (int activity = 0; activity < kActivityCount; ++activity) setIsOpenedActivity(activity, true);
    }
    saveGame();
}

int ProgressGates::getIsCheckedOldPlayer146() { return save().read(kOldPlayerChecked); }
void ProgressGates::setIsCheckedOldPlayer146(int checked) { save().write(kOldPlayerChecked, checked); }
bool ProgressGates::getIsOpenedActivity(int activity) { return save().read(kOpenedActivities, activity) > 0; }
void ProgressGates::setIsOpenedActivity(int activity, bool opened) {
    save().write(kOpenedActivities, activity, opened);
}

int ProgressGates::getUnlockMachineType(int world) { return selectLastLevelOf(world); }
int ProgressGates::getUnlockIceCreamType(int world) { return selectLastLevelOf(world); }
int ProgressGates::getMakeIceCreamLeftTime() { return selectLastLevelOf(getFurthestWorld()); }
float ProgressGates::getMakeIceCreamTimePercent() { return static_cast<float>(getMakeIceCreamLeftTime()); }

int ProgressGates::selectLastLevelOf(int world) {
    if (findWorld(world)) {
        // A copy, because getLevelSelection returns a reference to the selection that setLevel
        // changes. The quest flag and extra flag carry over, and the mode becomes world mode.
        const LevelSelection before = getLevelSelection();
        setLevel(world, levelCount(world) - 1, before.quest, before.extraFlag, LevelSelection::kWorldMode);
    }
    return -1;
}

}  // namespace quorrix
