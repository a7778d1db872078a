/*
 * Reads and writes the player's progress as entries of one dictionary inside the save that
 * GVDataManager holds. Setters that go through storeAndSave change the entry and then ask for a
 * save; those that call progress().set alone change memory only and rely on a later save. Values
 * kept per game have the game type at the end of their key. Getters supply a default for entries
 * that were never stored.
 */
#include "data/UserDataManager.h"

#include <algorithm>

#include "data/GVDataManager.h"
#include "data/GameUtils.h"
#include "data/store/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "platform/SNSFunction.h"

namespace quorrix {
namespace {

// The key in the save of the dictionary that holds all the entries below.
constexpr char kProgress[] = "dh_progress";

// These are followed by the game type, and the score tables by the game's name.
constexpr char kBestScore[] = "bestscore_";
constexpr char kSceneData[] = "scenedata_";
constexpr char kLevelIndex[] = "game_level_index_";
constexpr char kGuideFlag[] = "game_guide_flag_";
constexpr char kScoreTable[] = "score_spec_";

constexpr char kExperience[] = "user_exp";
constexpr char kMusicIndex[] = "music_index";
constexpr char kPraised[] = "user_praised";
// The newest login and the one before it; setLastLoginTime moves the first into the second.
constexpr char kLatestLogin[] = "login_time_0";
constexpr char kPreviousLogin[] = "login_time_1";
constexpr char kDay[] = "day_num";
constexpr char kRewardDay[] = "today_reward_day";
constexpr char kRevivesToday[] = "relife_today";
constexpr char kGoldAddedToday[] = "addgold_today";
constexpr char kShareDay[] = "shared_today";

/// The position in a table of scores, best first, of the lowest one that `score` does not beat; 0 if it beats all.
int rankIn(const Array& table, int score) {
    // Below any real score, so that the last entry can be the answer too.
    int beaten = -1;
    for (int i = table.size() - 1; i >= 0; --i) {
        const int entry = numberAt(&table, i);
        // Walks from the worst score to the best. In {90, 70, 50} a score of 60 passes 50 and
        // stops at 70, position 1. An equal entry counts as not beaten.
        if (beaten < score && entry >= score) return i;
        beaten = entry;
    }
    return 0;
}

}  // namespace

UserDataManager* UserDataManager::getInstance() {
    static UserDataManager instance;
    return &instance;
}

// The dictionary belongs to the save, and callers change it in place.
Dictionary* UserDataManager::getSaveObject() {
    return &Fields(GVDataManager::sharedManager()->getUserSave()).ensure<Dictionary>(kProgress);
}

Fields UserDataManager::progress() { return Fields(getSaveObject()); }

void UserDataManager::saveGame() {
    // With auto save off the change stays in memory, and neither the counter nor the file is
    // touched.
    if (!autoSave_) return;
    GVDataManager::sharedManager()->addSaveExp();
    GVDataManager::sharedManager()->saveGame();
}

void UserDataManager::storeAndSave(const std::string& key, Ptr<Ref> value) {
    progress().set(key, std::move(value));
    saveGame();
}

// Flags come here too: a bool is promoted to int and stored as 0 or 1.
void UserDataManager::storeAndSave(const std::string& key, int number) { storeAndSave(key, make<Number>(number)); }
void UserDataManager::storeAndSave(const std::string& key, const std::string& text) {
    storeAndSave(key, make<String>(text));
}

// The switch is kept in both managers, so it should be changed through this method for them to
// agree.
void UserDataManager::setAutoSave(bool on) {
    autoSave_ = on;
    GVDataManager::sharedManager()->setAutoSave(on);
}

int UserDataManager::getBestScore(GameType type) { return progress().number(concat(kBestScore, type)); }

void UserDataManager::setBestScore(GameType type, int score) {
    // A score that is no better than the stored one causes no save either.
    if (score > getBestScore(type)) storeAndSave(concat(kBestScore, type), score);
}

std::string UserDataManager::getGameSceneData(GameType type) { return progress().text(concat(kSceneData, type)); }
void UserDataManager::setGameSceneData(GameType type, const std::string& text) {
    storeAndSave(concat(kSceneData, type), text);
}
// -1 tells a game without a stored level from one at level 0.
int UserDataManager::getCurrentLevel(GameType type) { return progress().number(concat(kLevelIndex, type), -1); }
void UserDataManager::setCurrentLevel(GameType type, int level) { storeAndSave(concat(kLevelIndex, type), level); }
bool UserDataManager::isGuideShown(GameType type) { return progress().number(concat(kGuideFlag, type)) != 0; }
void UserDataManager::setGuideFlag(GameType type, bool shown) { storeAndSave(concat(kGuideFlag, type), shown); }

// The share of the table that lies below the rank, rounded down, or -1 without a table. In {90,
// 70, 50, 30} a score of 60 has rank 1, so (4 - 1 - 1) / 4 gives 50. The table must be sorted best
// first, as rankIn relies on it.
int UserDataManager::getScorePercent(const std::string& key, int score) {
    const auto* table = progress().find<Array>(kScoreTable + key);
    if (!table || table->empty()) return -1;
    const int rank = rankIn(*table, score);
    log::debug("score_count:", table->size(), " ret:", rank);
    return static_cast<int>(static_cast<float>(table->size() - 1 - rank) / static_cast<float>(table->size()) * 100.f);
}

void UserDataManager::setScoreSpec(const std::string& key, Array* list) {
    // A null list keeps the table that is there.
    if (list) progress().set(kScoreTable + key, list);
}

int UserDataManager::getUserExp() { return progress().number(kExperience); }
void UserDataManager::setUserExp(int exp) { storeAndSave(kExperience, exp); }
int UserDataManager::getUserLevel() { return GameUtils::getLevel(); }
int UserDataManager::getMusicIndex() { return progress().number(kMusicIndex, 1); }
void UserDataManager::setMusicIndex(int index) { progress().set(kMusicIndex, index); }
bool UserDataManager::isPraised() { return progress().number(kPraised) != 0; }
void UserDataManager::setPraiseFlag(bool praised) { storeAndSave(kPraised, praised); }
int UserDataManager::getLastLoginTime() { return progress().number(kPreviousLogin); }

void UserDataManager::setLastLoginTime(int time) {
    // Has to be read before the next line overwrites it. Logins at 100 and then 200 leave 200 as
    // the latest and 100 as the previous. On the first login there is none, so the time itself
    // serves as both.
    const int previous = progress().number(kLatestLogin);
    progress().set(kLatestLogin, time);
    storeAndSave(kPreviousLogin, previous != 0 ? previous : time);
}

void UserDataManager::setCurrentDay(int day) {
    // Resets the daily entries once the stored day is no longer the platform's current one; the
    // default of -1 stands for a save without a day. `day` is what gets stored, so it has to be
    // the current day for the next call to return here.
    if (progress().number(kDay, -1) == SNSFunction_getCurrentDay()) return;
    setRelifeFlagToday(0);
    setAddGoldFlag(false);
    progress().set(kDay, day);
}

int UserDataManager::getRewardDay() { return progress().number(kRewardDay); }
void UserDataManager::setRewardDay(int day) { storeAndSave(kRewardDay, day); }
// Never below 1, so the 0 that a new day stores reads as 1.
int UserDataManager::getRelifeToday() { return std::max(progress().number(kRevivesToday), 1); }
void UserDataManager::setRelifeFlagToday(int count) { storeAndSave(kRevivesToday, count); }
bool UserDataManager::isAddedGoldToday() { return progress().number(kGoldAddedToday) != 0; }
void UserDataManager::setAddGoldFlag(bool added) { progress().set(kGoldAddedToday, added); }
// Stores the day instead of a flag, so it lapses by itself when the day changes and setCurrentDay
// need not reset it.
bool UserDataManager::isSharedToday() { return progress().findNumber(kShareDay) == SNSFunction_getCurrentDay(); }
void UserDataManager::setShareFlagToday() { progress().set(kShareDay, SNSFunction_getCurrentDay()); }

}  // namespace quorrix
