#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/Values.h"

namespace quorrix {

class Node;
struct BubbleLevelInfo;
struct BubbleSubLevelInfo;

/// As a world, level or quest argument: that of the selected level.
inline constexpr int kSelected = -1;

struct LevelPosition {
    int world = -1;
    int level = -1;

    friend constexpr bool operator==(LevelPosition, LevelPosition) = default;
};

inline constexpr LevelPosition kNoLevel{-1, -1};

struct LevelSelection {
    static constexpr int kWorldMode = 1;
    /// Takes the level from the first group of the second type instead of from the world.
    static constexpr int kEventMode = 2;

    int world = 0;
    int level = 0;
    bool quest = false;
    bool extraFlag = false;
    int mode = 0;

    friend constexpr bool operator==(const LevelSelection&, const LevelSelection&) = default;
};

/// The worlds and levels that the level service delivers, their documents, and which of them is selected.
/// A world has ordinary levels and quest levels, both counted from 0.
class LevelCatalog {
public:
    void reloadLevelData();
    /// Group `index` of type 1 (the worlds) or 2; null when there is none.
    BubbleLevelInfo* getLevelInfo(int index, int type);
    static int getMaxWorld();
    bool isLastWorld() const;
    /// The stars that all worlds have to give, asked of the service once.
    int getTotalStarsNumber();

    /// The level's number over all worlds, from 1; 0 when a world before it is missing.
    int getGlobalIndex(int world, int level);
    /// The inverse, as (world, level); (-1, -1) when there is no such level.
    Vec2 getIndexFromGlobalIndex(int number);
    /// kNoLevel after the last one. Level -1 stands for the end of the world.
    LevelPosition getNextLevel(int world, int level);
    bool isAllLevelCompleted();

    void setLevel(int world, int level, bool quest, bool extraFlag, int mode);
    const LevelSelection& getLevelSelection() const { return selection_; }
    /// The service's id of the selected level, or -1.
    int getLevelID();

    /// The selected level's document as the service delivered it or, with `fromFile`, from its editable file, which
    /// starts as a copy of the default level. Null when there is no such level.
    Ptr<Dictionary> getLevelData(bool fromFile);
    /// The same, whatever the selection's mode.
    Ptr<Dictionary> getTmpLevelData(bool fromFile);
    Ptr<Dictionary> getLevelDataByLevel(BubbleLevelInfo* group, int level, bool fromFile);
    static std::string getFilePathForID(int id);
    void writeLocalLevelData(const Dictionary* document, int world, int level, bool isUnlockLevel);
    void uploadLevelData(const Dictionary* document) const;
    static void checkLevelVersion(const Dictionary* /*document*/) {}
    /// The node tree of a scene-builder file. Defined by the UI layer.
    static Ptr<Node> createNode(const std::string& file, Node* owner);

    int getGameMode();
    int getGameStake();
    Ptr<Array> getSellingBooster();
    int getBossBean(int index);
    int getMaterialDropType();

protected:
    static constexpr int kMaxStars = 3;

    /// Puts the selection back, in world mode, when a walk over other levels ends.
    class ScopedSelection {
    public:
        explicit ScopedSelection(LevelCatalog& catalog) : catalog_(catalog), saved_(catalog.selection_) {}
        ScopedSelection(const ScopedSelection&) = delete;
        ScopedSelection& operator=(const ScopedSelection&) = delete;
        ~ScopedSelection();

        void select(int world, int level, bool quest = false);
        void dropExtraFlag() { saved_.extraFlag = false; }

    private:
        LevelCatalog& catalog_;
        LevelSelection saved_;
    };

    LevelCatalog();
    ~LevelCatalog();

    BubbleLevelInfo* findWorld(int world);
    /// Both are 0 for a world that does not exist.
    int levelCount(int world);
    int questCount(int world);
    LevelPosition positionOf(int globalIndex);
    /// The selection with every argument that is not kSelected put in; only 1 means a quest.
    LevelSelection resolve(int world, int level, int quest) const;

private:
    void loadGroups(int type);

    std::map<std::int64_t, std::unique_ptr<BubbleLevelInfo>> levelGroups_;
    std::map<const BubbleSubLevelInfo*, Ptr<Dictionary>> subLevelData_;
    LevelSelection selection_;
    int totalStarsCache_ = 0;
};

}  // namespace quorrix
