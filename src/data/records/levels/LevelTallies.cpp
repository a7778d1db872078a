/*
 * Reads and writes per-level counters that lie in arrays and a table of the save, plus two stake
 * values that belong to no level. Indexes run over all worlds from 0, so callers with a number
 * from getGlobalIndex must subtract 1. The level just lost is the exception to the storage: it
 * lives only in memory and starts at -1.
 */
#include "data/records/levels/LevelTallies.h"

#include "data/store/SaveView.h"

namespace quorrix {
namespace {

constexpr ArrayKey kCompletions{"completeLevelNum", 0, 0, Effect::None, IfAbsent::Create};
constexpr ArrayKey kLosses{"everyLevelLoseCount", 0, 0, Effect::None, IfAbsent::Create};
constexpr ArrayKey kLossesToday{"everyLevelLoseCountToday", 0, 0, Effect::None, IfAbsent::Create};
constexpr ArrayKey kPlayOver{"isOpenPlayOver", 0, 0, Effect::None, IfAbsent::Create};
constexpr TableKey kBestScores{"levelBestScore", 0, Effect::Count, IfAbsent::Create};
constexpr IntKey kLastStakeState = clampedKey("laseStakeState");
constexpr FlagKey kFirstStake{"isFirstStake", true, TrueIf::Positive, Effect::Count};

}  // namespace

int LevelTallies::getCompleteLevelAmount(int level) { return save().read(kCompletions, level); }
void LevelTallies::setCompleteLevelAmount(int level, int count) { save().write(kCompletions, level, count); }

int LevelTallies::countLevelsCompleted(int levels, int times) {
    int count = 0;
    for (int level = 0; level < levels; ++level) {
        // For stored counts 3, 1, 4 with `levels` 3 and `times` 3 the result is 2.
        count += getCompleteLevelAmount(level) >= times;
        // Past the array's end no stored count is left, so a large `levels` does not keep the loop
        // running.
        if (level >= save().size(kCompletions)) break;
    }
    return count;
}

int LevelTallies::getBestScore(int level) { return save().read(kBestScores, level); }
// Takes the score first and the level second, the reverse of the per-level setters around it.
void LevelTallies::saveBestScore(int score, int level) { save().write(kBestScores, level, score); }
int LevelTallies::getIsOpenPlayOver(int level) { return save().read(kPlayOver, level); }
void LevelTallies::setIsOpenPlayOver(int level, int state) { save().write(kPlayOver, level, state); }
int LevelTallies::getLevelLoseCount(int level) { return save().read(kLosses, level); }

void LevelTallies::setLevelLoseCount(int level, int count) {
    save().write(kLosses, level, count);
    // Any write marks the level as just lost, even one that sets its count back to 0.
    setJuseLoseLevel(level);
}

int LevelTallies::getLevelLoseCountToday(int level) { return save().read(kLossesToday, level); }
void LevelTallies::setLevelLoseCountToday(int level, int count) { save().write(kLossesToday, level, count); }

void LevelTallies::cleanLevelLoseCountToday() {
    // Zeroes the entries in place; the lifetime counts are a separate array and stay.
    for (int level = 0; level < save().size(kLossesToday); ++level) setLevelLoseCountToday(level, 0);
}

int LevelTallies::getLaseStakeState() { return save().read(kLastStakeState); }
void LevelTallies::setLaseStakeState(int state) { save().write(kLastStakeState, state); }
bool LevelTallies::getIsFirstStake() { return save().read(kFirstStake); }
void LevelTallies::setIsFirstStake(bool first) { save().write(kFirstStake, first); }

}  // namespace quorrix
