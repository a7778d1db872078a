#pragma once

#include <array>
#include <optional>
#include <vector>

#include "data/records/player/Lives.h"
#include "data/store/CountedList.h"

namespace quorrix {

/// A task asks for up to three levels, each to be played a number of times.
struct taskEveryDayStruct {
    int taskDate = 0;
    int taskHour = 0;
    int rewardType = 0;
    int rewardNum = 0;
    int worldIndex1 = 0;
    int levelIndex1 = 0;
    int levelNum1 = 0;
    int worldIndex2 = 0;
    int levelIndex2 = 0;
    int levelNum2 = 0;
    int worldIndex3 = 0;
    int levelIndex3 = 0;
    int levelNum3 = 0;
};

/// The two tasks of the day, the sheets of seven and thirty days, and the reward for time spent playing.
class DailyTasks : public virtual Lives {
public:
    void readTaskEveryDayData();
    void saveTaskEveryDayData();
    /// Always two.
    const std::vector<taskEveryDayStruct>& getTaskEveryDayData();
    int getTaskEveryDayState();
    void setTaskEveryDayState(int state);
    int getTaskEveryDayCompleteNum();
    void setTaskEveryDayCompleteNum(int count);
    /// The three levels of the task being played, kept in memory.
    int getTaskEveryDayWorld(int index) const;
    void setTaskEveryDayWorld(int index, int world);
    int getTaskEveryDayLevel(int index) const;
    void setTaskEveryDayLevel(int index, int level);

    int getTaskSevenDayDate();
    void setTaskSevenDayDate(int date);
    int getTaskSevenDayHour();
    void setTaskSevenDayHour(int hour);
    int getTaskSevenDayData(int day);
    void setTaskSevenDayData(int day, int state);

    static int getMarkMaxDay() { return 30; }
    /// The first day of the sheet without a mark; 0 when it is full.
    int getMarkReciveDay();
    /// Starts a new sheet.
    void cleanMarkEveryDayData();
    int getMarkEveryDayData(int day);
    void setMarkEveryDayData(int day, int mark);
    int getMarkEveryDayDate();
    void setMarkEveryDayDate(int date);
    int getMarkEveryDayState();
    void setMarkEveryDayState(int state);
    int getFirstMarkEveryDayDate();
    void setFirstMarkEveryDayDate(int date);
    int getFillMarkNum();
    void setFillMarkNum(int count);
    int getCleanMarkDate();
    void setCleanMarkDate(int date);

    /// Renews the game-time reward on the first call after five in the morning.
    void checkGameTime();
    void cleanGameTimeRewardNum();
    /// The four game-time values are worked on in memory, between these two.
    void readGameTimeData();
    void saveGameTimeData();
    int getGameTimeSecond() { return gameTime().second; }
    void setGameTimeSecond(int time) { gameTime().second = time; }
    int getGameTimeDate() { return gameTime().date; }
    void setGameTimeDate(int date) { gameTime().date = date; }
    int getGameTimeHour() { return gameTime().hour; }
    void setGameTimeHour(int hour) { gameTime().hour = hour; }
    int getGameTimeRewardNum() { return gameTime().rewardNum; }
    void setGameTimeRewardNum(int count) { gameTime().rewardNum = count; }
    int getNeedGameTimeSecond();
    void setNeedGameTimeSecond(int seconds);

    bool getIsNeedRecommendApp();
    void setIsNeedRecommendApp(bool needed) { needRecommendApp_ = needed; }
    bool getIsCanRecommendApp() const { return canRecommendApp_; }
    void setIsCanRecommendApp(bool can) { canRecommendApp_ = can; }

    /// Of the endless tasks only their flags are left.
    bool getIsTaskInfiniteTut();
    void setIsTaskInfiniteTut(bool teaching);
    bool getIsFirstTaskInfinite() const { return isFirstTaskInfinite_; }
    void setIsFirstTaskInfinite(bool first) { isFirstTaskInfinite_ = first; }
    static bool getIsNeedTaskInfiniteLight() { return false; }
    static void readTaskInfiniteData() {}
    static void readTaskInfiniteType() {}
    static void readTaskInfiniteElement() {}
    static void readTaskInfiniteLevel() {}
    static void readTaskInfiniteIcecream() {}
    static void readTaskInfiniteTime() {}
    static void readTaskInfiniteItem() {}
    static void readTaskInfiniteActivity() {}
    static void readTaskInfiniteJewel() {}
    static void readTaskInfiniteShare() {}
    static void readTaskInfiniteFriend() {}
    static void saveTaskInfiniteData() {}

protected:
    DailyTasks();

private:
    struct GameTime {
        int second = 0;
        int date = 0;
        int hour = 0;
        int rewardNum = 0;
    };

    /// Read from the save first if it has not been, so that writing it back loses nothing.
    GameTime& gameTime();

    CountedList<taskEveryDayStruct> tasks_;
    std::array<int, 3> taskWorlds_{-1, -1, -1};
    std::array<int, 3> taskLevels_{-1, -1, -1};
    GameTime gameTime_;
    std::optional<unsigned> gameTimeGeneration_;
    bool needRecommendApp_ = false;
    bool canRecommendApp_ = true;
    bool isFirstTaskInfinite_ = true;
};

}  // namespace quorrix
