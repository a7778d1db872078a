/*
 * Keeps the records behind the daily tasks, the seven-day sheet, the sign-in marks and the daily
 * game time. Single values go straight to the save through the key constants, while the task list
 * and the game time are also held in memory. gameTime() compares the generation of its copy with
 * that of the save and rereads when they differ, so changes should go through it and then be
 * stored with saveGameTimeData.
 */
#include "data/records/activity/DailyTasks.h"

#include "data/store/Calendar.h"
#include "data/store/ListLayout.h"

namespace quorrix {
namespace {

using Task = taskEveryDayStruct;

// Pairs each name used in the save with the member it fills; the names must stay as they are for
// stored tasks to be found.
constexpr RecordField<Task> kTaskFields[] = {
    {"taskDate", &Task::taskDate},   {"taskHour", &Task::taskHour},       {"rewardType", &Task::rewardType},
    {"rewardNum", &Task::rewardNum}, {"worldIndex1", &Task::worldIndex1}, {"levelIndex1", &Task::levelIndex1},
    {"levelNum1", &Task::levelNum1}, {"worldIndex2", &Task::worldIndex2}, {"levelIndex2", &Task::levelIndex2},
    {"levelNum2", &Task::levelNum2}, {"worldIndex3", &Task::worldIndex3}, {"levelIndex3", &Task::levelIndex3},
    {"levelNum3", &Task::levelNum3},
};
constexpr ListLayout<Task> kTasks{"taskEveryDay", nullptr, Effect::Count | Effect::Save, kTaskFields, 2};
constexpr IntKey kTaskState{"taskEveryDayState", -1, Effect::None};
constexpr IntKey kTasksCompleted{"taskEveryDayCompleteNum", 0, Effect::None};
constexpr int kTaskDone = 2;

constexpr IntKey kWeekSheetDate{"taskSevenDayDate", 0, Effect::None};
constexpr IntKey kWeekSheetHour{"taskSevenDayHour", 0, Effect::None};
constexpr ArrayKey kWeekSheet{"taskSevenDayData", -1, -1, Effect::Count};
constexpr FlagKey kEndlessTaskTutorial{"isTaskInfiniteTut", true, TrueIf::Positive, Effect::None};

// 0 already counts as a mark, so a test for a free day must compare with this value and not with
// 0.
constexpr int kUnmarked = -1;
constexpr ArrayKey kMarks{"markEveryDayData", kUnmarked, kUnmarked, Effect::Count};
constexpr IntKey kMarkDate{"markEveryDayDate", 0, Effect::None};
constexpr IntKey kMarkState{"markEveryDayState", -1, Effect::None};
constexpr IntKey kFirstMarkDate{"firstMarkEveryDayDate", 0, Effect::None};
constexpr IntKey kMarksFilledIn{"fillMarkNum", 0, Effect::Count};
constexpr IntKey kCleanMarkDate{"cleanMarkDate", 0, Effect::Count};

constexpr IntKey kGameTimeSecond{"m_gameTimeSecond", 0, Effect::Count};
constexpr IntKey kGameTimeDate{"m_gameTimeDate", 0, Effect::Count};
constexpr IntKey kGameTimeHour{"m_gameTimeHour", 0, Effect::Count};
constexpr IntKey kGameTimeRewards{"m_gameTimeRewardNum", 0, Effect::Count};
constexpr IntKey kGameTimeNeeded{"m_gameNeedTimeSecond", 0, Effect::Count};
constexpr int kRenewalHour = 5;

constexpr int kFewLives = 5;

}  // namespace

DailyTasks::DailyTasks() : tasks_(kTasks) {}

// Tasks

void DailyTasks::readTaskEveryDayData() { tasks_.reload(save()); }
void DailyTasks::saveTaskEveryDayData() { tasks_.store(save()); }
const std::vector<Task>& DailyTasks::getTaskEveryDayData() { return tasks_.records(save()); }
int DailyTasks::getTaskEveryDayState() { return save().read(kTaskState); }
void DailyTasks::setTaskEveryDayState(int state) { save().write(kTaskState, state); }
int DailyTasks::getTaskEveryDayCompleteNum() { return save().read(kTasksCompleted); }
void DailyTasks::setTaskEveryDayCompleteNum(int count) { save().write(kTasksCompleted, count); }
// The worlds and levels are held in members, and their setters do not write them to the save. An
// index outside the range gives -1 here and is ignored by the setters.
int DailyTasks::getTaskEveryDayWorld(int index) const { return elementOr(taskWorlds_, index, -1); }
int DailyTasks::getTaskEveryDayLevel(int index) const { return elementOr(taskLevels_, index, -1); }

void DailyTasks::setTaskEveryDayWorld(int index, int world) {
    if (int* slot = findAt(taskWorlds_, index)) *slot = world;
}

void DailyTasks::setTaskEveryDayLevel(int index, int level) {
    if (int* slot = findAt(taskLevels_, index)) *slot = level;
}

int DailyTasks::getTaskSevenDayDate() { return save().read(kWeekSheetDate); }
void DailyTasks::setTaskSevenDayDate(int date) { save().write(kWeekSheetDate, date); }
int DailyTasks::getTaskSevenDayHour() { return save().read(kWeekSheetHour); }
void DailyTasks::setTaskSevenDayHour(int hour) { save().write(kWeekSheetHour, hour); }
int DailyTasks::getTaskSevenDayData(int day) { return save().read(kWeekSheet, day); }
void DailyTasks::setTaskSevenDayData(int day, int state) { save().write(kWeekSheet, day, state); }
bool DailyTasks::getIsTaskInfiniteTut() { return save().read(kEndlessTaskTutorial); }
void DailyTasks::setIsTaskInfiniteTut(bool teaching) { save().write(kEndlessTaskTutorial, teaching); }

bool DailyTasks::getIsNeedRecommendApp() {
    if (getTaskEveryDayState() == kTaskDone) return true;
    // Unlimited lives count as over from the very second they end, and exactly 5 lives still count
    // as few.
    const bool shortOfLives = Calendar::getCurrentTime() >= getUnlimitLifeTime() && getLifeNum() <= kFewLives;
    return shortOfLives || needRecommendApp_;
}

// The sign-in sheet

int DailyTasks::getMarkReciveDay() {
    // Marks of 0, 0, -1 give 2. The answer 0 stands both for a free first day and for a sheet with
    // no free day, so a caller that needs the difference must look at day 0 itself.
    for (int day = 0; day < getMarkMaxDay(); ++day) {
        if (getMarkEveryDayData(day) == kUnmarked) return day;
    }
    return 0;
}

void DailyTasks::cleanMarkEveryDayData() {
    // The date is set even when there is no sheet yet; the rest, with its request for a save, is
    // then skipped.
    setMarkEveryDayDate(Calendar::getCurDate());
    if (!save().find<Array>(kMarks.name)) return;
    // Day 0 is marked at once and the other days become free: a sheet of four turns into 0, -1,
    // -1, -1, and getMarkReciveDay then moves on to day 1.
    for (int day = 0; day < save().size(kMarks); ++day) setMarkEveryDayData(day, day == 0 ? 0 : kUnmarked);
    setFillMarkNum(0);
    saveGame();
}

int DailyTasks::getMarkEveryDayData(int day) { return save().read(kMarks, day); }
void DailyTasks::setMarkEveryDayData(int day, int mark) { save().write(kMarks, day, mark); }
int DailyTasks::getMarkEveryDayDate() { return save().read(kMarkDate); }
void DailyTasks::setMarkEveryDayDate(int date) { save().write(kMarkDate, date); }
int DailyTasks::getMarkEveryDayState() { return save().read(kMarkState); }
void DailyTasks::setMarkEveryDayState(int state) { save().write(kMarkState, state); }
int DailyTasks::getFirstMarkEveryDayDate() { return save().read(kFirstMarkDate); }
void DailyTasks::setFirstMarkEveryDayDate(int date) { save().write(kFirstMarkDate, date); }
int DailyTasks::getFillMarkNum() { return save().read(kMarksFilledIn); }
void DailyTasks::setFillMarkNum(int count) { save().write(kMarksFilledIn, count); }
int DailyTasks::getCleanMarkDate() { return save().read(kCleanMarkDate); }
void DailyTasks::setCleanMarkDate(int date) { save().write(kCleanMarkDate, date); }

// Game time

DailyTasks::GameTime& DailyTasks::gameTime() {
    // Rereading replaces the copy, so changes that saveGameTimeData has not stored are dropped
    // when the generation moves on.
    if (gameTimeGeneration_ != saveGeneration()) readGameTimeData();
    return gameTime_;
}

void DailyTasks::readGameTimeData() {
    // Date and hour fall back to the present instead of the 0 in their keys. A date of 0 would
    // look older than today and make checkGameTime clean a save that has no record yet.
    gameTime_ = {.second = save().read(kGameTimeSecond),
                 .date = save().number(kGameTimeDate.name, Calendar::getCurDate()),
                 .hour = save().number(kGameTimeHour.name, Calendar::getCurHour()),
                 .rewardNum = save().read(kGameTimeRewards)};
    // Must be updated together with the copy; otherwise gameTime() would keep rereading and lose
    // changes made in memory.
    gameTimeGeneration_ = saveGeneration();
}

void DailyTasks::saveGameTimeData() {
    const GameTime time = gameTime();
    save().write(kGameTimeSecond, time.second);
    save().write(kGameTimeDate, time.date);
    save().write(kGameTimeHour, time.hour);
    save().write(kGameTimeRewards, time.rewardNum);
}

void DailyTasks::checkGameTime() {
    readGameTimeData();
    const int today = Calendar::getCurDate();
    // A record is due if it is from an earlier date, or from today before 5 o'clock. Stored today
    // at 3 and checked at 6, it is cleaned; stored yesterday at 20 and checked at 4, it waits
    // until 5. Cleaning stores today's date with an hour of 5 or later, so further checks that day
    // change nothing.
    const bool beforeRenewal = gameTime_.date < today || (gameTime_.date == today && gameTime_.hour < kRenewalHour);
    if (beforeRenewal && Calendar::getCurHour() >= kRenewalHour) cleanGameTimeRewardNum();
}

void DailyTasks::cleanGameTimeRewardNum() {
    // The reward count is left out and so returns to its default. Assigning through gameTime()
    // brings the generation up to date first; otherwise saveGameTimeData could reread the save and
    // overwrite the new values before storing them.
    gameTime() = {.second = Calendar::getCurrentTime(), .date = Calendar::getCurDate(), .hour = Calendar::getCurHour()};
    saveGameTimeData();
    saveGame();
}

int DailyTasks::getNeedGameTimeSecond() { return save().read(kGameTimeNeeded); }
// The needed time has a key of its own outside GameTime, so cleanGameTimeRewardNum leaves it as it
// is.
void DailyTasks::setNeedGameTimeSecond(int seconds) { save().write(kGameTimeNeeded, seconds); }

}  // namespace quorrix
