/*
 * Checks what UserDataManager reads from and writes to the dh_progress object of the save. A test
 * may first hand over a save as JSON text; it then calls the manager and compares the stored JSON
 * and the pair of counts that effects gives. Reading effects starts those counts afresh, so a
 * comparison covers what happened since the one before. Time comes from the fixture's now, which a
 * test moves by hand.
 */
#include <functional>

#include "data/StoreFixture.h"
#include "data/UserDataManager.h"

namespace quorrix::test {
namespace {

class UserData : public StoreFixture {
protected:
    using User = UserDataManager;
    // The key may itself be a path: "units_begin_time/dog" reaches the dog entry inside
    // units_begin_time.
    std::string progress(const std::string& key) const { return saved("dh_progress/" + key); }

    User* user = User::getInstance();
};

TEST_F(UserData, DefaultsApplyToAnythingAbsentOrOfAnotherKind) {
    // Besides the empty one, the saves hold a number where the object belongs, and an object whose
    // values have the wrong kind or range: the text "9" as a score, -3 as relife_today.
    for (const char* save :
         {"", R"("dh_progress":3)", R"("dh_progress":{"bestscore_0":"9","scenedata_0":4,"relife_today":-3})"}) {
        handOver(save);
        EXPECT_EQ(user->getBestScore(GameType::Tetris), 0);
        EXPECT_EQ(user->getGameSceneData(GameType::Tetris), "");
        EXPECT_EQ(user->getCurrentLevel(GameType::JigsawPuzzle), -1);
        EXPECT_EQ(user->getMusicIndex(), 1);
        EXPECT_EQ(user->getRelifeToday(), 1);
        EXPECT_FALSE(user->isSharedToday());
        EXPECT_EQ(user->getScorePercent("tetris", 5), -1);
        // Reading alone has put an object where the number 3 stood; the next check shows that this
        // by itself does not cause a save.
        EXPECT_THAT(saved("dh_progress"), testing::StartsWith("{"));
        EXPECT_EQ(effects(), Effects{});
    }
}

TEST_F(UserData, EachSetterWritesItsKeyAndSavesOrNot) {
    // tasks is a plain pointer into this list, so the list has to stay alive until the rows have
    // run.
    const auto list = fromJson(R"({"":["4","5"]})");
    Array* tasks = list->get<Array>("");
    // The rows share one save and run from top to bottom, so many lean on the row before. The
    // second setBestScore saves nothing because 9 is already stored, a null score table leaves the
    // earlier one in place, and removeGroup(6) keeps the group that removeGroup(5) then takes out.
    // A getter may write too: getStarNum stores its 0 without saving.
    const struct {
        std::function<void()> set;
        std::string key;
        // Compared as JSON text, so a stored string carries its quotes while a flag appears as the
        // number 1.
        std::string stored;
        bool saves;
    } rows[] = {
        {[&] { user->setBestScore(GameType::DragBlockMix, 9); }, "bestscore_3", "9", true},
        {[&] { user->setBestScore(GameType::DragBlockMix, 9); }, "bestscore_3", "9", false},
        {[&] { user->setGameSceneData(GameType::None, "1|2"); }, "scenedata_-1", R"("1|2")", true},
        {[&] { user->setCurrentLevel(GameType::DragBlockPuzzle, 4); }, "game_level_index_8", "4", true},
        {[&] { user->setGuideFlag(GameType::CrashBlockX, true); }, "game_guide_flag_6", "1", true},
        {[&] { user->setUserExp(60); }, "user_exp", "60", true},
        {[&] { user->setMusicIndex(3); }, "music_index", "3", false},
        {[&] { user->setPraiseFlag(true); }, "user_praised", "1", true},
        {[&] { user->setRewardDay(kToday); }, "today_reward_day", "261216", true},
        {[&] { user->setRelifeFlagToday(2); }, "relife_today", "2", true},
        {[&] { user->setAddGoldFlag(true); }, "addgold_today", "1", false},
        {[&] { user->setShareFlagToday(); }, "shared_today", "16", false},
        {[&] { user->setScoreSpec("tetris", tasks); }, "score_spec_tetris", R"(["4","5"])", false},
        {[&] { user->setScoreSpec("tetris", nullptr); }, "score_spec_tetris", R"(["4","5"])", false},
        {[&] { user->setPetName("Rex"); }, "petname", R"("Rex")", true},
        {[&] { user->setDayIndex(2); }, "cur_day", "2", true},
        {[&] { user->addGroup(tasks); }, "task_group", R"([["4","5"]])", true},
        {[&] { user->removeGroup(6); }, "task_group", R"([["4","5"]])", true},
        {[&] { user->removeGroup(5); }, "task_group", "[]", true},
        {[&] {
             // The begin time is larger than a 32-bit integer can hold and must still be stored
             // whole.
             user->setUnitBeginTime("dog", 4, 5'000'000'000, 60, {1.5f, 2});
         },
         "units_begin_time/dog", R"({"begin":5000000000,"time":60,"run_taskid":4,"task":"dog","pos":[1.5,2]})", true},
        {[&] { user->removeUnitBeginTime("dog"); }, "units_begin_time", "{}", false},
        {[&] { user->setUnitState("cat", 2); }, "scene_unit_states/cat", "2", true},
        {[&] { user->setUnitVisibleState("cat", 1); }, "scene_unit_visible_states/cat", "1", true},
        {[&] { user->setNpcState("anna", 3); }, "scene_npc_states/anna", "3", true},
        {[&] {
             // Coordinates are cut toward zero, not rounded: 1.9 is stored as 1 and -2.9 as -2.
             user->setUnitInfo({"cat", 1.9f, -2.9f, "sit", 1});
         },
         "unit_infos/cat", R"({"unit":"cat","action":"sit","faceto":1,"x":1,"y":-2})", false},
        {[&] { user->getStarNum(); }, "star_num", "0", false},
        {[&] { user->setStarNum(5); }, "star_num", "5", true},
        {[&] { user->setFirstFlag("door"); }, "isfirstof_door", "1", false},
        {[&] { user->setAreaOpened(2, true); }, "area_opened_2", "1", false},
        {[&] { user->setTakeDayReward(3); }, "reward_day_3", "1", false},
        {[&] { user->setMoviePlayedFlag(true); }, "movie_play", "1", true},
        {[&] { user->setLanguage("cn"); }, "env_langeuage", R"("cn")", true},
        {[&] { user->setThirdPlatformType(2); }, "thirdplatformtype", "2", false},
        {[&] { user->addFeedbackId("a"); }, "kfeedbackidarray", R"(["a"])", true},
        {[&] { user->removeFeedbackId("b"); }, "kfeedbackidarray", R"(["a"])", false},
        {[&] { user->removeFeedbackId("a"); }, "kfeedbackidarray", "[]", true},
        {[&] { user->setEditorLeftBtnArray(tasks); }, "kEditorLeftBtnArray", R"(["4","5"])", false},
        {[&] { user->getEditorRightBtnArray(); }, "kEditorRightBtnArray", "[]", false},
    };
    for (const auto& row : rows) {
        row.set();
        EXPECT_EQ(progress(row.key), row.stored) << row.key;
        // True and false become 1 and 0 here: a saving setter raises both counts by exactly one,
        // another leaves both at zero.
        EXPECT_EQ(effects(), (Effects{row.saves, row.saves})) << row.key;
    }
}

// The new value still reaches the progress in memory; just the saving is held back, even when the
// store is asked for it directly.
TEST_F(UserData, WithoutAutoSaveNeitherStoreCountsOrSaves) {
    user->setAutoSave(false);
    user->setUserExp(10);
    store->saveGame();
    EXPECT_EQ(progress("user_exp"), "10");
    EXPECT_EQ(effects(), Effects{});
}

// Going from day 15 to 16 clears relife_today and addgold_today and saves once. The second call
// finds day 16 already stored and does nothing, or the counts would be 2. shared_today stays,
// because it holds the day of the share instead of a flag.
TEST_F(UserData, ANewDayResetsTheDaysCountersOnce) {
    handOver(R"("dh_progress":{"day_num":15,"relife_today":4,"addgold_today":1,"shared_today":16})");
    user->setCurrentDay(16);
    user->setCurrentDay(16);
    EXPECT_EQ(saved("dh_progress"), R"({"day_num":16,"relife_today":0,"addgold_today":0,"shared_today":16})");
    EXPECT_EQ(effects(), (Effects{1, 1}));
    EXPECT_TRUE(user->isSharedToday());
    // One day in seconds. day_num still says 16, the same as shared_today, so the answer can turn
    // false only by asking the clock.
    now += 86400;
    EXPECT_FALSE(user->isSharedToday());
}

// The first login has none before it and is given back itself; from then on a new login pushes the
// previous one into its place.
TEST_F(UserData, TheLastLoginIsTheOneBeforeTheLatest) {
    for (const auto& [login, last] : {std::pair{1000, 1000}, {2000, 1000}, {3000, 2000}}) {
        user->setLastLoginTime(login);
        EXPECT_EQ(user->getLastLoginTime(), last);
    }
}

// The percentage is the part of the table below the score, cut to a whole number: 150 is above one
// entry of three, which gives 33, and 400 above two, which gives 66. An equal score beats nothing,
// so 100 gives 0. Being above the whole table still gives 66, not 100, and an empty table gives -1
// like an absent one.
TEST_F(UserData, AScoreBeatsAShareOfTheTable) {
    handOver(R"("dh_progress":{"score_spec_a":[500,300,100],"score_spec_empty":[]})");
    for (const auto& [score, percent] : {std::pair{50, 0}, {100, 0}, {150, 33}, {400, 66}, {600, 66}}) {
        EXPECT_EQ(user->getScorePercent("a", score), percent) << score;
    }
    EXPECT_EQ(user->getScorePercent("empty", 1), -1);
}

TEST_F(UserData, TheStoryRecordsAreRead) {
    handOver(fill(R"("dh_progress":{"task_group":[["4","5"],["6"]],"taskData":[4],"kfeedbackidarray":["a","b"],
        "area_opened_2":1,"area_opened_4":1,"units_begin_time":{"dog":{"begin":%d,"time":60}}})",
                  now - 59));
    EXPECT_EQ(user->getCurrentTask(), "5");
    EXPECT_EQ(user->getFeedbackIdString(), "a,b");
    // Areas 2 and 4 are marked open and 3 is not. The answer is 2, so it must not be taken for the
    // highest mark in the save.
    EXPECT_EQ(user->getMaxOpenendArea(), 2);
    EXPECT_EQ(user->getUnitState("bird"), -1);
    // 59 of the 60 seconds have passed here; one more completes the timer, so the limit itself
    // counts as done.
    EXPECT_FALSE(user->isUnitTimerCompleted("dog"));
    ++now;
    EXPECT_TRUE(user->isUnitTimerCompleted("dog"));

    // The name contains the placeholder itself. It is stored as hexadecimal digits, and the
    // greeting below shows that inserted text is not searched again, and that the outer spaces are
    // trimmed.
    user->setNickName("<nickname>é");
    EXPECT_THAT(progress("nickname"), testing::MatchesRegex("\"[0-9a-f]+\""));
    std::string greeting = "  Hi <nickname>! ";
    GameUtils::replaceNames(greeting);
    EXPECT_EQ(greeting, "Hi <nickname>é!");
}

}  // namespace
}  // namespace quorrix::test
