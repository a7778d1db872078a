#pragma once

#include "data/store/SaveDocument.h"

namespace quorrix {

/// What is counted per level of the level game, by the level's index over all worlds.
class LevelTallies : public virtual SaveDocument {
public:
    int getCompleteLevelAmount(int level);
    void setCompleteLevelAmount(int level, int count);
    int getBestScore(int level);
    /// Replaces the stored score, higher or not.
    void saveBestScore(int score, int level);
    int getIsOpenPlayOver(int level);
    void setIsOpenPlayOver(int level, int state);

    int getLevelLoseCount(int level);
    /// Also remembers the level as the one just lost.
    void setLevelLoseCount(int level, int count);
    int getLevelLoseCountToday(int level);
    void setLevelLoseCountToday(int level, int count);
    void cleanLevelLoseCountToday();
    int getJuseLoseLevel() const { return juseLoseLevel_; }
    void setJuseLoseLevel(int level) { juseLoseLevel_ = level; }

    int getLaseStakeState();
    void setLaseStakeState(int state);
    bool getIsFirstStake();
    void setIsFirstStake(bool first);

protected:
    /// How many of the first `levels` levels were completed at least `times` times.
    int countLevelsCompleted(int levels, int times);

private:
    int juseLoseLevel_ = -1;
};

}  // namespace quorrix
