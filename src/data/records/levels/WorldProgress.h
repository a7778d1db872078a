#pragma once

#include "data/records/levels/LevelRecords.h"

namespace quorrix {

struct TableKey;

/// How far the player has come. Operations without a world address the selected one.
class WorldProgress : public virtual LevelRecords {
public:
    int getFurthestWorld();
    int getFurthestLevel();
    /// Only ever moves forward; level -1 stands for the end of the world.
    void setFurthestLevel(int world, int level);
    bool isFurthestLevel();
    /// Grants progress: the first `count` levels get a star, and their worlds are opened.
    void setLevelTo(int count);

    /// The stars of all worlds reached, quests included.
    int getAllStarsFromSave();
    /// All three kinds of star of the levels before the furthest, leaving out the last of each world.
    int getCurSumStarNum();

    bool isWorldOpened();
    void openWorld();
    bool isWorldUnlocked();
    /// From a quest level this also reports the quest's statistics, `flag` among them.
    void unlockWorld(bool flag);
    bool isWorldBeaten(bool withQuest);
    /// Whether the last level of the world before `world` is beaten.
    bool isBeatenBoss(int world);
    bool isChallengeCleared(int world);
    bool isGameCleared();

    int getWorldLifeUsed();
    void addWorldLifeUsed(int lives);
    int getWorldQuestBeginTime();
    /// Stamps the time once.
    void resetWorldQuestBeginTime();
    /// When the quest cool-down ends; -1 while none runs.
    int getQuestCD();
    void resetQuestCD();
    void cleanQuestCD();

    /// The "new" marks of worlds that gained quest levels.
    bool isNewJelly(int world);
    void setNewJelly(int world, bool marked);
    bool haveNewJelly();
    /// Updates the marks; true when a world whose first quest is beaten has gained quests since the last call.
    bool haveNewBranchLevel();

protected:
    int furthestGlobalIndex();
    /// False for a world that has no levels.
    bool isLastLevelBeaten(int world);

private:
    int worldEntry(const TableKey& table, bool countNewEntry);
    void reportUnlock(bool flag);
};

}  // namespace quorrix
