#pragma once

#include <string>

#include "data/records/activity/EventWindows.h"
#include "data/store/SaveDocument.h"

namespace quorrix {

/// The events that run inside the activity window: the holiday game, and the swing tree with its bear.
class HolidayEvent : public virtual SaveDocument, public virtual EventWindows {
public:
    int getSugarNum();
    void setSugarNum(int count);
    int getHolidayChanceNum();
    void setHolidayChanceNum(int count);
    int getHolidayCpmpleteNum();
    void setHolidayCpmpleteNum(int count);
    int getHolidayHighScore();
    void setHolidayHighScore(int score);
    int getHolidayExchangeChanceNum();
    void setHolidayExchangeChanceNum(int count);
    int getHolidayExchangeChanceDate();
    void setHolidayExchangeChanceDate(int date);
    /// On a new day, clears the exchanges and completions, without saving.
    void checkActivityExchangeChance();
    bool isHolidayButtonLight();
    static int getHolidayIceLargerScore() { return 10000; }

    bool getIsPointHoliday() const { return isPointHoliday_; }
    void setIsPointHoliday(bool visited) { isPointHoliday_ = visited; }
    bool getIsHolidayGameing() const { return isHolidayGameing_; }
    void setHolidayGameing(bool playing) { isHolidayGameing_ = playing; }
    bool getISCanGetHolidayReward() const { return isCanGetHolidayReward_; }
    void setISCanGetHolidayReward(bool ready) { isCanGetHolidayReward_ = ready; }

    /// On a new day, refills the swings.
    void checkSwingTreeNum();
    int getSwingTreeNum();
    void setSwingTreeNum(int count);
    int getSwingTreeDate();
    void setSwingTreeDate(int date);
    int getBuySwingTreeNum();
    void setBuySwingTreeNumToday(int count);
    int getSwingMoneyRandomNum();
    void setSwingMoneyRandomNum(int count);
    std::string getSwingTreeActivitySurplusTime() const;
    static bool isSwingTreeActivityStart() { return false; }
    bool getIsOpenSwingTree() const { return swingTreeOpen_; }
    void setIsOpenSwingTree(bool open) { swingTreeOpen_ = open; }
    bool getIsTutSwingTree() const { return teachingSwingTree_; }
    void setIsTutSwingTree(bool teaching) { teachingSwingTree_ = teaching; }

    /// Bears come on every second move, and more of them the longer the game.
    static int getBronBearNumByUsedMoves(int moves);
    static bool checkBronBearIsAddMove(int moves);

private:
    bool isPointHoliday_ = false;
    bool isHolidayGameing_ = false;
    bool isCanGetHolidayReward_ = false;
    bool swingTreeOpen_ = false;
    bool teachingSwingTree_ = false;
};

}  // namespace quorrix
