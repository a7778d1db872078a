/*
 * Keeps one dictionary per level under "leveldata" in the save and gives typed access to its
 * scores, stars, flags and counters. Apart from the merge in loadGameFromFB, calls go through
 * levelRecord, which lets resolve fill in the selected world, level or quest, fetches the
 * dictionary with getLevelUserDataByIdx and wraps it in a view that reads and writes by key.
 * Because that fetch creates a missing record, even a plain getter can change the save. Picture
 * names are computed from the three star counts without storing anything.
 */
#include "data/records/levels/LevelRecords.h"

#include <algorithm>

#include "data/JsonConverter.h"
#include "data/store/SaveView.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"

namespace quorrix {
namespace {

constexpr char kRecords[] = "leveldata";

constexpr IntKey kHighScore{"highscore", 0, Effect::Count};
constexpr IntKey kStars = clampedKey("stars");
constexpr IntKey kStars2 = clampedKey("stars2");
constexpr IntKey kStars3 = clampedKey("stars3");
constexpr FlagKey kUnlocked{"unlocked", false, TrueIf::One, Effect::Count};
constexpr IntKey kBeaten{"beaten", 0, Effect::None};
constexpr IntKey kFailures{"failtimes", 0, Effect::Count, IfAbsent::Create};
constexpr IntKey kBalance{"balanceCount", 0, Effect::Count, IfAbsent::Create};
constexpr IntKey kRewardTaken{"reward", 0, Effect::None, IfAbsent::Create};

/// A level's three star counts. Each digit of a picture's name is one star, and tells which count last earned it.
struct StarCounts {
    int first;
    int second;
    int third;

    // One digit 1 per star, filled from the left: 0, 100, 110 or 111 for none to three stars.
    int firstTierDigits() const { return (first >= 1 ? 100 : 0) + lastTwoDigits(); }
    int lastTwoDigits() const { return (first >= 2 ? 10 : 0) + (first >= 3 ? 1 : 0); }
    // The third star shows the highest tier that reached it: 2 when the second count is 3, else 1
    // when the first count is 3, else 0.
    int lastDigit() const { return second >= 3 ? 2 : first >= 3 ? 1 : 0; }
    // First 3 and second 2 give 21: the second star was last earned in the second tier, the third
    // only in the first.
    int secondTierDigits() const { return second >= 2 ? 20 + lastDigit() : lastTwoDigits(); }
};

/// In these three, `earned` is how many stars of the tier have just been shown.
int secondTierName(StarCounts stars, int earned) {
    // With a first count of 3 the names run 111, 211, 221, 222 as `earned` goes from 0 to 3.
    if (earned <= 0) return stars.firstTierDigits();
    if (earned == 1) return 200 + stars.lastTwoDigits();
    return earned == 2 ? 220 + (stars.first >= 3 ? 1 : 0) : 222;
}

int thirdTierName(StarCounts stars, int earned) {
    // With first 3 and second 2 the names run 221, 321, 331, 333 as `earned` goes from 0 to 3.
    if (earned <= 0 && stars.second <= 0) return stars.firstTierDigits();
    if (earned >= 2) return earned == 2 ? 330 + stars.lastDigit() : 333;
    return (earned == 1 ? 300 : 200) + stars.secondTierDigits();
}

int finalTierName(StarCounts stars, int earned) {
    int hundreds = 300;
    // The first digit falls back to a lower tier only when the third tier has no star, neither
    // shown now nor stored.
    if (earned <= 0 && stars.third <= 0) hundreds = stars.second >= 1 ? 200 : stars.first >= 1 ? 100 : 0;
    // The stored third count and `earned` both matter, and the larger decides: counts 3, 3, 2 give
    // 332 with `earned` 0 and 333 with `earned` 3.
    if (earned >= 3 || stars.third >= 3) return hundreds + 33;
    if (earned <= 1 && stars.third < 2) return hundreds + stars.secondTierDigits();
    return hundreds + 30 + stars.lastDigit();
}

}  // namespace

// Ordinary and quest levels both count from 0, so without the suffix they would share records.
std::string LevelRecords::levelKey(int world, int level, bool isQuest) {
    return concat(world, "-", level, isQuest ? "Q" : "");
}

Dictionary* LevelRecords::getLevelUserDataByIdx(int world, int level, bool isQuest) {
    const Fields records = save().ensureChild(kRecords);
    const std::string key = levelKey(world, level, isQuest);
    if (!records.child(key)) {
        records.set(
            key,
            dictionaryOf(
                {{kHighScore.name, 0}, {kStars.name, 0}, {kStars2.name, 0}, {kStars3.name, 0}, {kUnlocked.name, 0}}));
        addSaveExp();
    }
    // Looked up again, so that a record created just above is returned as well.
    return records.find<Dictionary>(key);
}

Dictionary* LevelRecords::getLevelUserData() { return levelRecord().dictionary(); }

// An argument of -1 means the selected one, so a computed index such as `count - 1` must not reach
// here as -1 unless that is meant.
SaveView LevelRecords::levelRecord(int world, int level, int quest) {
    const LevelSelection addressed = resolve(world, level, quest);
    return {getLevelUserDataByIdx(addressed.world, addressed.level, addressed.quest), *this};
}

void LevelRecords::loadGameFromFB(const char* text) {
    const auto incoming = JsonConverter::dictionaryFrom(text);
    if (!incoming) return;
    // Incoming fields replace stored ones without comparison, so a lower score or star count wins
    // too. Entries that are not dictionaries are skipped, and fields absent from the incoming
    // record stay as they are.
    for (const auto& [key, value] : *incoming) {
        const auto* fields = dynamic_cast<const Dictionary*>(value.get());
        if (!fields) continue;
        const Fields record = save().ensureChild(kRecords).ensureChild(key);
        for (const auto& [name, field] : *fields) {
            if (name != kFailures.name) record.set(name, field);
        }
    }
    // Applied once after the whole merge, not per field.
    save().apply(Effect::Count | Effect::Save);
}

int LevelRecords::getHighscore() { return levelRecord().read(kHighScore); }
void LevelRecords::setHighscore(int score) { levelRecord().write(kHighScore, score); }

// std::min only limits what the three getters return; the stored number is left alone, so
// storedStars can still report more than 3.
int LevelRecords::getStarNum(int world, int level, int quest) {
    return std::min(levelRecord(world, level, quest).read(kStars), kMaxStars);
}

int LevelRecords::getStarNum2(int world, int level, int quest) {
    return std::min(levelRecord(world, level, quest).read(kStars2), kMaxStars);
}

int LevelRecords::getStarNum3(int world, int level, int quest) {
    return std::min(levelRecord(world, level, quest).read(kStars3), kMaxStars);
}

void LevelRecords::setStarNum(int stars) { levelRecord().write(kStars, stars); }
void LevelRecords::setStarNum2(int stars) { levelRecord().write(kStars2, stars); }
void LevelRecords::setStarNum3(int stars) { levelRecord().write(kStars3, stars); }

int LevelRecords::storedStars(int world, int level, bool quest) {
    return levelRecord(world, level, quest).number(kStars.name);
}

int LevelRecords::getStarSkipName(int type, int index) {
    const StarCounts stars{getStarNum(), getStarNum2(), getStarNum3()};
    switch (type) {
    // Here `index` itself is the star count to show: 2 gives 110, and anything above 3 gives 0.
    case 0: return index <= kMaxStars ? StarCounts{index, 0, 0}.firstTierDigits() : 0;
    case 1: return secondTierName(stars, index);
    case 2: return thirdTierName(stars, index);
    default: return type < 0 ? 0 : finalTierName(stars, index);
    }
}

bool LevelRecords::isLevelUnlocked(int world, int level, int quest) {
    return levelRecord(world, level, quest).read(kUnlocked);
}

bool LevelRecords::isLevelBeaten(int world, int level, int quest) {
    return levelRecord(world, level, quest).read(kBeaten) == 1;
}

void LevelRecords::unlockLevel() { levelRecord().write(kUnlocked, true); }
void LevelRecords::setLevelBeaten(int value) { levelRecord().write(kBeaten, value); }

bool LevelRecords::isPreLevelBeaten(int world, int level, int quest) {
    LevelSelection before = resolve(world, level, quest);
    if (before.level > 0) {
        --before.level;
    } else if (before.quest) {
        before.level = std::max(levelCount(before.world) - 1, 0);
    } else if (before.world > 0) {
        --before.world;
    } else {
        // Nothing comes before the first ordinary level of world 0, so it counts as passed.
        return true;
    }
    // Either sign is enough: a beaten value of exactly 1, or at least one star.
    return isLevelBeaten(before.world, before.level, quest) || getStarNum(before.world, before.level, quest) > 0;
}

int LevelRecords::getFailCount() { return levelRecord().read(kFailures); }
void LevelRecords::addFailCount() { levelRecord().add(kFailures, 1); }
void LevelRecords::resetFailCount() { levelRecord().write(kFailures, 0); }
int LevelRecords::getbalanceCount() { return levelRecord().read(kBalance); }
void LevelRecords::resetbalanceCount() { levelRecord().write(kBalance, 0); }

void LevelRecords::setbalanceCount(int balance) {
    LevelSelection next = getLevelSelection();
    // After a world's last ordinary level comes its first quest level: in a world of 15 levels, a
    // balance set on level 14 of world 2 lands in "2-0Q".
    if (next.level < (next.quest ? questCount(next.world) : levelCount(next.world)) - 1) {
        ++next.level;
    } else {
        next = {.world = next.quest ? saturatingAdd(next.world, 1) : next.world, .level = 0, .quest = true};
    }
    levelRecord(next.world, next.level, next.quest).write(kBalance, balance);
}

bool LevelRecords::isRewardGetted() { return levelRecord().read(kRewardTaken) == 1; }

void LevelRecords::getReward() {
    levelRecord().write(kRewardTaken, 1);
    // The reward key has no effect of its own, so the change is counted explicitly.
    addSaveExp();
}

}  // namespace quorrix
