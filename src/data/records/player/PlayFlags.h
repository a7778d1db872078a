#pragma once

#include "data/store/SaveDocument.h"
#include "engine/base/Geometry.h"

namespace quorrix {

class Node;

/// What the shop was opened to buy, and a part of the level game's interface. Their screens give the numbers meaning.
enum class kBuyType : int {};
enum class kGameUI : int {};

/// The notes that the level game's screens leave for each other. Few of them outlive the process.
class PlayFlags : public virtual SaveDocument {
public:
    bool getIsRepeatStory();
    void setIsRepeatStory(bool repeat);
    int getGameStartTime();
    void setGameStartTime(int time);
    int getLastTimeGameDate();
    void setLastTimeGameDate(int date);
    /// Reports to the analytics service where a losing player left.
    void logGameBehavior() const;

    /// No screen registers a level in play, so there is none to ask.
    static Node* getUI(kGameUI /*kind*/) { return nullptr; }
    static bool isInGame() { return false; }
    static int getCurrentScore() { return 0; }
    static int getCurrentUsedMoves() { return 0; }
    static int getCurrentLeftMoves() { return 0; }

    bool getIsClickUiButton() const { return clickedUiButton_; }
    /// A click also sets the limit time to one second.
    void setIsClickUiButton(bool clicked);
    float getLimitTime() const { return limitTime_; }
    void setLimitTime(float seconds) { limitTime_ = seconds; }
    kBuyType getBuyType() const { return buyType_; }
    void setBuyType(kBuyType type) { buyType_ = type; }
    int getShowPopupFlag() const { return showPopup_; }
    void setShowPopupFlag(int flag) { showPopup_ = flag; }
    bool getIsPause() const { return paused_; }
    void setIsPause(bool paused) { paused_ = paused; }
    bool isBossLevel() const { return bossLevel_; }
    void setBossLevel(bool boss) { bossLevel_ = boss; }
    bool getIsOpenNewLevel() const { return openedNewLevel_; }
    void setIsOpenNewLevel(bool opened) { openedNewLevel_ = opened; }
    bool getIsLoseAndRetry() const { return retrying_; }
    void setIsLoseAndRetry(bool retrying) { retrying_ = retrying; }
    bool getIsAllBoom() const { return allBoom_; }
    void setIsAllBoom(bool boom) { allBoom_ = boom; }
    bool getIsTutUnlockWorld() const { return teachingUnlock_; }
    void setIsTutUnlockWorld(bool teaching) { teachingUnlock_ = teaching; }
    bool getIsLevelInitIng() const { return levelStarting_; }
    void setIsLevelInitIng(bool starting) { levelStarting_ = starting; }
    bool getIsUpdateWorldMap() const { return worldMapStale_; }
    void setIsUpdateWorldMap(bool stale) { worldMapStale_ = stale; }
    bool getIsOptionToStory() const { return optionToStory_; }
    void setIsOptionToStory(bool toStory) { optionToStory_ = toStory; }
    static bool getIsTestTaskAndMark() { return false; }
    int getJustWorld() const { return justWorld_; }
    void setJustWorld(int world) { justWorld_ = world; }
    int getJustLevel() const { return justLevel_; }
    void setJustLevel(int level) { justLevel_ = level; }
    int getLastTimeSumStarNum() const { return starsAtLastVisit_; }
    void setLastTimeSumStarNum(int stars) { starsAtLastVisit_ = stars; }
    Vec2 getMapQuickButtonPos() const { return mapQuickButtonPos_; }
    void setMapQuickButtonPos(Vec2 position) { mapQuickButtonPos_ = position; }

private:
    Vec2 mapQuickButtonPos_{0, 0};
    float limitTime_ = 0;
    kBuyType buyType_{};
    int exitBehavior_ = 1;
    int showPopup_ = -2;
    int justWorld_ = -1;
    int justLevel_ = -1;
    int starsAtLastVisit_ = 0;
    bool repeatStory_ = false;  ///< As last set; the getter asks the save.
    bool clickedUiButton_ = false;
    bool paused_ = false;
    bool bossLevel_ = false;
    bool openedNewLevel_ = false;
    bool retrying_ = false;
    bool allBoom_ = false;
    bool teachingUnlock_ = false;
    bool levelStarting_ = false;
    bool worldMapStale_ = true;
    bool optionToStory_ = false;
};

}  // namespace quorrix
