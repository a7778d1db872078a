/*
 * Reads and changes the story part of the player's progress: names, tasks, unit timers and states,
 * feedback ids, areas and editor buttons. The methods ask progress() for a view of the save
 * instead of keeping one. Changes go through storeAndSave, or directly into the stored objects
 * with saveGame after them, or directly with no request, waiting for a later save. Several getters
 * create a missing list or dictionary, so a read can add an empty entry.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "data/GameUtils.h"
#include "data/UserDataManager.h"
#include "data/store/Fields.h"
#include "engine/base/Numbers.h"
#include "engine/base/Text.h"
#include "platform/SNSFunction.h"
#include "scene/core/JXACoder.h"

namespace quorrix {
namespace {

// Stored saves hold the values under exactly these names, so the spelling must stay as it is;
// under another one the old value would no longer be found.
constexpr char kNickName[] = "nickname";
constexpr char kPetName[] = "petname";
constexpr char kDayIndex[] = "cur_day";
constexpr char kStars[] = "star_num";
constexpr char kMoviePlayed[] = "movie_play";
constexpr char kLanguage[] = "env_langeuage";
constexpr char kFeedbackIds[] = "kfeedbackidarray";
constexpr char kPlatformType[] = "thirdplatformtype";
constexpr char kEditorLeftButtons[] = "kEditorLeftBtnArray";
constexpr char kEditorRightButtons[] = "kEditorRightBtnArray";
constexpr char kFirstFlagPrefix[] = "isfirstof_";
constexpr char kAreaPrefix[] = "area_opened_";
constexpr char kDayRewardPrefix[] = "reward_day_";

constexpr int kFirstLockedArea = 2;
constexpr int kLastArea = 99;
/// These units start in state -1, and all others in state 0.
constexpr std::array<std::string_view, 4> kUnitsAbsentAtFirst{"bird", "cat", "car", "tortoise"};

/// The position of the first element that is this text, or -1.
int indexOfText(const Array* list, const std::string& text) {
    // A null list skips the loop and gives -1, so callers can pass on the result of a find
    // unchecked. Elements that are not texts are passed over.
    for (int i = 0; list && i < list->size(); ++i) {
        if (const auto* element = list->at<String>(i); element && element->value() == text) return i;
    }
    return -1;
}

// Reads a double because the timers store 64-bit values, more than an int can hold; whole numbers
// stay exact up to 2^53. A missing entry counts as 0.
double realOf(const Fields& record, const char* key) {
    const auto* number = record.find<Number>(key);
    return number ? number->doubleValue() : 0;
}

}  // namespace

std::string UserDataManager::getNickName() { return JXANIM::JXACoder::ASCIIToString(progress().text(kNickName)); }
// The name is encoded here and decoded in getNickName, so the two must change together. The pet
// name is stored as it is.
void UserDataManager::setNickName(const std::string& name) {
    storeAndSave(kNickName, JXANIM::JXACoder::stringToASCII(name));
}
std::string UserDataManager::getPetName() { return progress().text(kPetName); }
void UserDataManager::setPetName(const std::string& name) { storeAndSave(kPetName, name); }
int UserDataManager::getDayIndex() { return progress().number(kDayIndex); }
void UserDataManager::setDayIndex(int index) { storeAndSave(kDayIndex, index); }
int UserDataManager::getStarNum() { return getKeyCount(kStars); }
void UserDataManager::setStarNum(int count) { setKeyCount(kStars, count); }

int UserDataManager::getKeyCount(const std::string& key) {
    // Reading a count that has no number yet writes 0 under the key, without asking for a save.
    // getStarNum goes the same way.
    if (!progress().findNumber(key)) progress().set(key, 0);
    return progress().number(key);
}

void UserDataManager::setKeyCount(const std::string& key, int count) { storeAndSave(key, count); }
Ref* UserDataManager::getValueByKey(const std::string& key) { return progress().find(key); }
void UserDataManager::setValueByKey(const std::string& key, Ref* value) { storeAndSave(key, value); }
bool UserDataManager::isMoviePlayed() { return progress().number(kMoviePlayed) != 0; }
void UserDataManager::setMoviePlayedFlag(bool played) { storeAndSave(kMoviePlayed, played); }

std::string UserDataManager::getLanguage(bool* isDefault) {
    const auto code = progress().findText(kLanguage);
    if (isDefault) *isDefault = !code;
    // The fallback is not written back, so the language is reported as default until setLanguage
    // stores one, even if that is "en".
    return code.value_or("en");
}

void UserDataManager::setLanguage(const std::string& code) { storeAndSave(kLanguage, code); }

// Tasks

Array* UserDataManager::getGroupArray() { return &progress().ensure<Array>("task_group"); }
Array* UserDataManager::getTaskCompletedTimeData() { return progress().find<Array>("taskTimeData"); }

void UserDataManager::addGroup(Array* tasks) {
    getGroupArray()->append(tasks);
    saveGame();
}

void UserDataManager::removeGroup(int taskId) {
    Array& groups = *getGroupArray();
    for (int i = 0; i < groups.size(); ++i) {
        // Groups hold task ids as text, so id 12 is looked up as "12". A match takes out the whole
        // group, including its other tasks.
        if (indexOfText(groups.at<Array>(i), toText(taskId)) < 0) continue;
        groups.removeAt(i);
        break;
    }
    saveGame();
}

std::string UserDataManager::getCurrentTask() {
    // Later groups are not consulted: once the tasks here are done the answer is empty, until
    // removeGroup brings the next group to the front.
    const auto* tasks = getGroupArray()->at<Array>(0);
    for (int i = 0; tasks && i < tasks->size(); ++i) {
        if (const auto* task = tasks->at<String>(i); task && !isTaskCompleted(task->value())) return task->value();
    }
    return {};
}

bool UserDataManager::isTaskCompleted(const std::string& task) {
    return holdsNumber(&progress().ensure<Array>("taskData"), leadingInt(task));
}

// Units

Dictionary* UserDataManager::getUnitTimerDic() { return &progress().ensure<Dictionary>("units_begin_time"); }
// Like the other dictionary getters that use ensure, this creates the dictionary when absent, so
// the result is not null and writes through it land in the save.
Dictionary* UserDataManager::getUnitStateDic() { return &progress().ensure<Dictionary>("scene_unit_states"); }
Dictionary* UserDataManager::getUnitVisibleStateDic() {
    return &progress().ensure<Dictionary>("scene_unit_visible_states");
}
Dictionary* UserDataManager::getNPCStateDic() { return &progress().ensure<Dictionary>("scene_npc_states"); }
Dictionary* UserDataManager::getUnitInfoDic() { return &progress().ensure<Dictionary>("unit_infos"); }

Dictionary* UserDataManager::getUnitBeginTime(const std::string& unit) {
    return getUnitTimerDic()->get<Dictionary>(unit);
}
void UserDataManager::removeUnitBeginTime(const std::string& unit) { getUnitTimerDic()->remove(unit); }

void UserDataManager::setUnitBeginTime(const std::string& unit, int taskId, std::int64_t begin, std::int64_t duration,
                                       Vec2 position) {
    // A restart reuses the unit's record and overwrites its five entries. Fields is a view:
    // setting through it changes the stored dictionary, so nothing has to be put back.
    const Fields timer = Fields(getUnitTimerDic()).ensureChild(unit);
    timer.set("begin", begin);
    timer.set("time", duration);
    timer.set("run_taskid", taskId);
    timer.set("task", unit);
    timer.set("pos", GameUtils::Vec2ToArray(position));
    saveGame();
}

bool UserDataManager::isUnitTimerCompleted(const std::string& unit) {
    const Fields timer(getUnitBeginTime(unit));
    // No timer counts as completed, which covers a unit before its first start and after
    // removeUnitBeginTime. With begin 1000 and time 60, completion comes when the clock reads
    // 1060. The sum is formed as a double and then limited to the 64-bit range, so large stored
    // values cannot overflow it.
    return !timer ||
           SNSFunction_getCurrentTime() >= saturate<std::int64_t>(realOf(timer, "begin") + realOf(timer, "time"));
}

int UserDataManager::getUnitState(const std::string& unit) {
    // The start state applies only while none is stored: without a record "cat" gives -1 and a
    // unit outside the list gives 0.
    return getUnitStateDic()->getInt(unit, std::ranges::count(kUnitsAbsentAtFirst, unit) > 0 ? -1 : 0);
}

void UserDataManager::setUnitState(const std::string& unit, int state) {
    getUnitStateDic()->setInt(unit, state);
    saveGame();
}

int UserDataManager::getUnitVisibleState(const std::string& unit) { return getUnitVisibleStateDic()->getInt(unit, -1); }

void UserDataManager::setUnitVisibleState(const std::string& unit, int state) {
    getUnitVisibleStateDic()->setInt(unit, state);
    saveGame();
}

int UserDataManager::getNpcState(const std::string& npc) { return getNPCStateDic()->getInt(npc); }

void UserDataManager::setNpcState(const std::string& npc, int state) {
    getNPCStateDic()->setInt(npc, state);
    saveGame();
}

t_unitInfo UserDataManager::getUnitInfo(const std::string& unit) {
    const Fields info = Fields(getUnitInfoDic()).child(unit);
    // The values follow the member order of t_unitInfo; reordering that struct would mix them up
    // here.
    return {info.text("unit"), static_cast<float>(info.number("x")), static_cast<float>(info.number("y")),
            info.text("action"), info.number("faceto")};
}

void UserDataManager::setUnitInfo(const t_unitInfo& info) {
    const Fields record(make<Dictionary>());
    record.set("unit", info.unit);
    record.set("action", info.action);
    record.set("faceto", info.faceto);
    // Positions are stored as ints, so the fraction is lost and getUnitInfo gives back whole
    // numbers.
    record.set("x", saturate<int>(info.x));
    record.set("y", saturate<int>(info.y));
    getUnitInfoDic()->set(info.unit, record.dictionary());
}

// Feedback

void UserDataManager::addFeedbackId(const std::string& id) {
    progress().ensure<Array>(kFeedbackIds).append(make<String>(id));
    saveGame();
}

void UserDataManager::removeFeedbackId(const std::string& id) {
    auto* ids = progress().find<Array>(kFeedbackIds);
    const int index = indexOfText(ids, id);
    // A missing list also gives -1, so `ids` is not null below this line. No save is asked for
    // when nothing was removed.
    if (index < 0) return;
    ids->removeAt(index);
    saveGame();
}

std::string UserDataManager::getFeedbackIdString() {
    const auto* ids = progress().find<Array>(kFeedbackIds);
    std::vector<std::string> texts;
    for (int i = 0; ids && i < ids->size(); ++i) {
        if (const auto* id = ids->at<String>(i)) texts.push_back(id->value());
    }
    return join(texts, ",");
}

int UserDataManager::getFeedbackIdsCount() {
    const auto* ids = progress().find<Array>(kFeedbackIds);
    return ids ? ids->size() : 0;
}

// Marks

bool UserDataManager::isFirstFlag(const std::string& name) { return !progress().findNumber(kFirstFlagPrefix + name); }
// isFirstFlag asks whether a number exists, not what it is, so even a 0 stored here would end the
// first time.
void UserDataManager::setFirstFlag(const std::string& name) { progress().set(kFirstFlagPrefix + name, 1); }

bool UserDataManager::isAreaOpened(int area) {
    return (area >= 0 && area < kFirstLockedArea) || progress().number(concat(kAreaPrefix, area)) != 0;
}

void UserDataManager::setAreaOpened(int area, bool opened) { progress().set(concat(kAreaPrefix, area), opened); }

int UserDataManager::getMaxOpenendArea() {
    // Follows the unbroken run of open areas: with 2, 3 and 5 open it stops at 4 and returns 3.
    // With no area recorded as open it returns 1, and the largest answer is 99.
    int area = kFirstLockedArea;
    while (area <= kLastArea && isAreaOpened(area)) ++area;
    return area - 1;
}

bool UserDataManager::isTakeDayReward(int day) { return progress().number(concat(kDayRewardPrefix, day)) != 0; }
void UserDataManager::setTakeDayReward(int day) { progress().set(concat(kDayRewardPrefix, day), 1); }
int UserDataManager::getThirdPlatformType() { return progress().number(kPlatformType, 1); }
void UserDataManager::setThirdPlatformType(int type) { progress().set(kPlatformType, type); }
Array* UserDataManager::getEditorLeftBtnArray() { return &progress().ensure<Array>(kEditorLeftButtons); }
Array* UserDataManager::getEditorRightBtnArray() { return &progress().ensure<Array>(kEditorRightButtons); }

void UserDataManager::setEditorLeftBtnArray(Array* list) {
    if (list) progress().set(kEditorLeftButtons, list);
}

void UserDataManager::setEditorRightBtnArray(Array* list) {
    if (list) progress().set(kEditorRightButtons, list);
}

}  // namespace quorrix
