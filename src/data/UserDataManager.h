#pragma once

#include <cstdint>
#include <string>

#include "data/GameType.h"
#include "engine/base/Geometry.h"
#include "engine/base/Values.h"

namespace quorrix {

class Fields;

struct t_unitInfo {
    std::string unit;
    float x = 0;
    float y = 0;
    std::string action;
    int faceto = 0;
};

/// The puzzle collection's progress, kept under "dh_progress" in the player's save. Nothing is cached, so a save that
/// is handed over later is seen at once. Setters ask for a save unless they are marked "unsaved"; those changes ride
/// along with the next one.
class UserDataManager {
public:
    static UserDataManager* getInstance();

    Dictionary* getSaveObject();
    /// Raises the save counter and asks for a save, unless auto-save is off.
    void saveGame();
    /// Also switches the auto-save of the data store.
    void setAutoSave(bool on);
    bool getAutoSave() const { return autoSave_; }
    void setDebugTask(bool on) { debugTask_ = on; }
    bool isDebugTask() const { return debugTask_; }

    // Per game

    int getBestScore(GameType type);
    /// Does nothing unless `score` beats the stored one.
    void setBestScore(GameType type, int score);
    /// The game in progress; empty when there is none.
    std::string getGameSceneData(GameType type);
    void setGameSceneData(GameType type, const std::string& text);
    /// The highest completed level of a level game; -1 before the first.
    int getCurrentLevel(GameType type);
    void setCurrentLevel(GameType type, int level);
    bool isGuideShown(GameType type);
    void setGuideFlag(GameType type, bool shown);
    /// The share of players, 0 to 99, that `score` beats; -1 without a table.
    int getScorePercent(const std::string& key, int score);
    /// Keeps a table of scores, best first; null changes nothing. Unsaved.
    void setScoreSpec(const std::string& key, Array* list);

    // The player

    int getUserExp();
    void setUserExp(int exp);
    int getUserLevel();
    /// Does nothing: the level follows from the experience.
    void setUserLevel(int /*level*/) {}
    int getMusicIndex();
    void setMusicIndex(int index);  ///< Unsaved.
    bool isPraised();
    void setPraiseFlag(bool praised);
    /// The time of the login before the latest one.
    int getLastLoginTime();
    void setLastLoginTime(int time);

    // Today

    /// Resets the day's revive count and gold bonus when the platform's day of the month has changed.
    void setCurrentDay(int day);
    int getRewardDay();
    void setRewardDay(int day);
    /// At least 1.
    int getRelifeToday();
    void setRelifeFlagToday(int count);
    bool isAddedGoldToday();
    void setAddGoldFlag(bool added);  ///< Unsaved.
    bool isSharedToday();
    void setShareFlagToday();  ///< Unsaved.

    // The story mode's records. No screen uses them, but stored saves may hold them.

    std::string getNickName();
    void setNickName(const std::string& name);
    std::string getPetName();
    void setPetName(const std::string& name);
    int getDayIndex();
    void setDayIndex(int index);
    int getStarNum();
    void setStarNum(int count);
    int getKeyCount(const std::string& key);
    void setKeyCount(const std::string& key, int count);
    Ref* getValueByKey(const std::string& key);
    void setValueByKey(const std::string& key, Ref* value);
    bool isMoviePlayed();
    void setMoviePlayedFlag(bool played);
    /// "en" when none is stored, which `isDefault` reports.
    std::string getLanguage(bool* isDefault = nullptr);
    void setLanguage(const std::string& code);

    Array* getGroupArray();
    void addGroup(Array* tasks);
    /// Removes the first group that holds the task.
    void removeGroup(int taskId);
    /// The first open task of the first group, or the empty text.
    std::string getCurrentTask();
    bool isTaskCompleted(const std::string& task);
    void setTaskCompleted(const std::string& /*task*/, bool /*done*/) {}
    Array* getTaskCompletedTimeData();

    Dictionary* getUnitTimerDic();
    Dictionary* getUnitBeginTime(const std::string& unit);
    void setUnitBeginTime(const std::string& unit, int taskId, std::int64_t begin, std::int64_t duration,
                          Vec2 position);
    void removeUnitBeginTime(const std::string& unit);  ///< Unsaved.
    bool isUnitTimerCompleted(const std::string& unit);
    Dictionary* getUnitStateDic();
    int getUnitState(const std::string& unit);
    void setUnitState(const std::string& unit, int state);
    Dictionary* getUnitVisibleStateDic();
    int getUnitVisibleState(const std::string& unit);
    void setUnitVisibleState(const std::string& unit, int state);
    Dictionary* getNPCStateDic();
    int getNpcState(const std::string& npc);
    void setNpcState(const std::string& npc, int state);
    Dictionary* getUnitInfoDic();
    t_unitInfo getUnitInfo(const std::string& unit);
    void setUnitInfo(const t_unitInfo& info);  ///< Unsaved.

    void addFeedbackId(const std::string& id);
    void removeFeedbackId(const std::string& id);
    std::string getFeedbackIdString();
    int getFeedbackIdsCount();

    // The setters from here on are all unsaved.

    bool isFirstFlag(const std::string& name);
    void setFirstFlag(const std::string& name);
    bool isAreaOpened(int area);
    void setAreaOpened(int area, bool opened);
    int getMaxOpenendArea();
    bool isTakeDayReward(int day);
    void setTakeDayReward(int day);
    int getThirdPlatformType();
    void setThirdPlatformType(int type);
    Array* getEditorLeftBtnArray();
    void setEditorLeftBtnArray(Array* list);
    Array* getEditorRightBtnArray();
    void setEditorRightBtnArray(Array* list);

private:
    UserDataManager() = default;

    Fields progress();
    void storeAndSave(const std::string& key, Ptr<Ref> value);
    void storeAndSave(const std::string& key, int number);
    void storeAndSave(const std::string& key, const std::string& text);

    bool autoSave_ = true;
    bool debugTask_ = false;
};

}  // namespace quorrix
