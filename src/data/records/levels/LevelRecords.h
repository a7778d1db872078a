#pragma once

#include <string>

#include "data/records/levels/LevelCatalog.h"
#include "data/store/SaveDocument.h"

namespace quorrix {

/// The player's result of each level. Operations without a level address the selected one, and reading a level for
/// the first time creates its record.
class LevelRecords : public virtual SaveDocument, public virtual LevelCatalog {
public:
    Dictionary* getLevelUserDataByIdx(int world, int level, bool isQuest);
    Dictionary* getLevelUserData();
    /// Merges the records of another copy of the level data into these, all but the fail counts, and saves.
    void loadGameFromFB(const char* text);

    int getHighscore();
    void setHighscore(int score);
    /// The getters keep to 0 to 3, whatever was stored.
    int getStarNum(int world = kSelected, int level = kSelected, int quest = kSelected);
    int getStarNum2(int world = kSelected, int level = kSelected, int quest = kSelected);
    int getStarNum3(int world = kSelected, int level = kSelected, int quest = kSelected);
    void setStarNum(int stars);
    void setStarNum2(int stars);
    void setStarNum3(int stars);
    /// Three digits that name the picture of the selected level's stars.
    int getStarSkipName(int type, int index);

    bool isLevelUnlocked(int world = kSelected, int level = kSelected, int quest = kSelected);
    void unlockLevel();
    bool isLevelBeaten(int world = kSelected, int level = kSelected, int quest = kSelected);
    void setLevelBeaten(int value);
    bool isPreLevelBeaten(int world = kSelected, int level = kSelected, int quest = kSelected);

    int getFailCount();
    void addFailCount();
    void resetFailCount();
    int getbalanceCount();
    /// Carries the balance over to the level that follows the selected one.
    void setbalanceCount(int balance);
    void resetbalanceCount();
    bool isRewardGetted();
    /// Marks the level's reward as taken.
    void getReward();

protected:
    /// "2-5" for level 5 of world 2, and "2-5Q" for its quest level 5.
    static std::string levelKey(int world, int level, bool isQuest);
    /// The first star count as it is stored, in range or not.
    int storedStars(int world, int level, bool quest);

private:
    SaveView levelRecord(int world = kSelected, int level = kSelected, int quest = kSelected);
};

}  // namespace quorrix
