/*
 * Checks how the app starts, sleeps, returns and synchronises, by driving a simulated device and
 * reading back the save text, the data manager and the visible page. Tests that need server
 * answers install a transfer step before they build the harness, because launching already sends
 * requests. The last tests cover reading a foreign save text and the harness's own reporting of
 * missing content.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "app/GameApp.h"
#include "app/LoadingScene.h"
#include "cloud/XHttpClient.h"
#include "data/GVDataManager.h"
#include "data/GVSound.h"
#include "data/GameUtils.h"
#include "engine/display/Sprite.h"
#include "engine/files/Files.h"
#include "engine/nodes/Director.h"
#include "platform/AppState.h"
#include "support/Harness.h"
#include "ui/layer/DialogManager.h"
#include "ui/menu/MainWindow.h"

namespace quorrix::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

// With no running scene the cast gives null, which counts as not loading.
bool isLoading() { return dynamic_cast<LoadingScene*>(Director::getInstance().getRunningScene()) != nullptr; }

// Time, a trip to the background and a purchase all come before the save is handed over. None of
// them may write a save, since that could replace the player's real progress with an empty start.
TEST(Launch, WaitsForTheSaveAndStoresNothingBeforeIt) {
    Harness game(Harness::BeforeHandOver{});
    EXPECT_TRUE(gInitialized && isLoadingDone);
    game.wait(3);
    game.background();
    game.foreground();
    game.java().completePurchase(5);
    EXPECT_TRUE(isLoading());
    EXPECT_THAT(game.java().save, IsEmpty());
    EXPECT_EQ(DialogManager::getInstance()->getNode("MainWindow"), nullptr);

    game.handOver(Save().gold(250).json());
    game.step();
    EXPECT_EQ(game.java().count("onGameLoadCompleted"), 1);
    EXPECT_FALSE(game.shows("label_1") || game.shows("btn_fb"));
    // Brackets the change of screen: one second after the hand-over the loading scene must still
    // run, and 0.2 seconds later the menu must be there.
    game.wait(1);
    game.picture("loading");
    EXPECT_TRUE(isLoading());
    game.wait(0.2f);
    EXPECT_TRUE(game.page<MainWindow>());
    EXPECT_EQ(game.text("anim_coins.lab_gold"), "250");
}

TEST(Launch, OnlyTheFirstRunGivesGold) {
    Harness game(Save::firstRun());
    EXPECT_EQ(game.gold(), 100);
    EXPECT_FALSE(GVDataManager::sharedManager()->isMusicOn());
    EXPECT_THAT(game.java().save, HasSubstr(R"("is_first_run":"NO")"));

    // Seven differs from the gift of 100, so a second gift after the restart would show.
    GVDataManager::sharedManager()->setGoldNum(7, true);
    game.restart();
    EXPECT_EQ(game.gold(), 7);
}

// The design is at least 375 by 667 and grows along one side to match the screen. For 540 by 960
// the height stays 667 and the width is 667 * 540 / 960 = 375.1875; for the taller 540 by 1170 the
// width stays 375 and the height is 375 * 1170 / 540 = 812.5.
TEST(Launch, TheDesignKeepsTheScreensShape) {
    const struct {
        Size screen;
        Size design;
    } rows[] = {{{540, 960}, {375.1875f, 667}}, {{540, 1170}, {375, 812.5f}}, {{768, 1024}, {500.25f, 667}}};

    for (const auto& row : rows) {
        const Harness game(Harness::BeforeHandOver{}, {.screen = row.screen});
        EXPECT_NEAR(Director::getInstance().getWinSize().width, row.design.width, 0.001);
        EXPECT_NEAR(Director::getInstance().getWinSize().height, row.design.height, 0.001);
    }
}

TEST(Launch, DownloadsComeBeforeThePackagedFolders) {
    const Harness game({}, {.language = "pt-BR"});
    const auto& paths = Files::instance().searchPaths();
    // Has to be an assertion that stops the test, because the next check takes six entries from
    // the front.
    ASSERT_EQ(paths.size(), 24u);
    // Order matters, as a search takes the first match. The device language pt-BR ends up in the
    // folder for pt.
    EXPECT_THAT(std::vector(paths.begin(), paths.begin() + 6),
                ElementsAre(EndsWith("fill_pixel_1"), EndsWith("jigsaw_puzzle_1"), EndsWith("box_puzzle_3"),
                            EndsWith("V131"), EndsWith("V131/2x"), "fonts/localized/pt/2x"));
}

TEST(Lifecycle, TheBackgroundSavesAndTheReturnSynchronises) {
    Harness game;
    GVDataManager::sharedManager()->setGoldNum(321, false);
    game.background();
    EXPECT_THAT(game.java().save, HasSubstr(R"("goldbar":321)"));
    EXPECT_FALSE(Director::getInstance().isAnimating());

    game.foreground();
    // The request made on return needs these frames before its failure reaches the log. A failed
    // attempt must leave the synchronisation date at 0.
    game.step(2);
    EXPECT_THAT(game.log(), HasSubstr("sync game data failed"));
    EXPECT_EQ(GVDataManager::sharedManager()->getLastSyncWithServerTime(), 0);
}

TEST(Lifecycle, ASynchronisationThatSucceedsIsDated) {
    XHttpClient::replaceTransferStep([](const std::string&, const std::string&) {
        return XHttpClient::Response{200, R"({"ret": "", "token": "t", "secret": "s"})"};
    });
    Harness game;
    EXPECT_EQ(GVDataManager::sharedManager()->getLastSyncWithServerTime(), 260615);

    game.background();
    // Moves the clock on by one day, so the date stored on return goes from 260615 to 260616 and
    // shows that a second synchronisation took place.
    game.skipDays(1);
    game.foreground();
    game.wait(1);
    EXPECT_EQ(GVDataManager::sharedManager()->getLastSyncWithServerTime(), 260616);
}

TEST(Lifecycle, TheReturnRollsTheDayAndTheWeekOverButTheLaunchDoesNot) {
    Harness game;
    GVDataManager& data = *GVDataManager::sharedManager();
    // Still 0 after the launch, which proves that the dates below come from the return to the
    // foreground.
    EXPECT_EQ(data.getLastRewardTodayDate(0), 0);

    game.background();
    game.skipDays(1);
    game.foreground();
    EXPECT_THAT(game.java().save, HasSubstr(R"("lastRewardTodayDate":[260616,260616])"));
    // The pattern stops after the first element, so the rest of the week's list is left unchecked.
    EXPECT_THAT(game.java().save, HasSubstr(R"("lastRewardWeekDate":[260616,)"));
    EXPECT_THAT(game.java().save, HasSubstr(R"("weekActivityChanceDate":260616)"));
}

TEST(Lifecycle, TheFirstSynchronisationFetchesTheMailbox) {
    XHttpClient::replaceTransferStep([](const std::string& url, const std::string&) {
        // The mailbox address gets a list, and other requests get the sign-in answer. The 3 inside
        // the entry is the icon expected for save id 77.
        return XHttpClient::Response{200, url.ends_with("msg/list") ? R"({"list": ["77_mustFriend_260615_3_77"]})"
                                                                    : R"({"ret": "", "token": "t", "secret": "s"})"};
    });
    Harness game;
    EXPECT_EQ(GVDataManager::sharedManager()->getIconIdBySaveId("77"), 3);
}

// A level is one more than the second number in the list, so [0, 5] gives 6. Gold written as a
// string, a list that is too short, a value of the wrong type, a missing field and text that is
// not JSON all give -1.
TEST(CloudCopy, GoldAndLevelAreReadFromASaveText) {
    const Harness game;
    const struct {
        const char* text;
        int gold;
        int level;
    } rows[] = {
        {R"({"goldbar": 250, "furthestlevel": [0, 5]})", 250, 6},
        {R"({"goldbar": "250", "furthestlevel": [0]})", -1, -1},
        {R"({"furthestlevel": 3})", -1, -1},
        {"not json", -1, -1},
    };
    GameApp app;
    for (const auto& row : rows) {
        EXPECT_EQ(app.parseGameGoldNumber(row.text), row.gold) << row.text;
        EXPECT_EQ(app.parseGameLevelByGameData(row.text), row.level) << row.text;
    }
}

TEST(Harness, FailsTheTestThatAsksForMissingContent) {
    const Harness game;
    // The macro passes only if the statement reports exactly one non-fatal failure containing the
    // given text, so a silent miss fails here.
    EXPECT_NONFATAL_FAILURE(loadScene("no_scene.jxe"), "no_scene.jxe");
    EXPECT_NONFATAL_FAILURE(make<Sprite>()->setFrameNamed("no_frame.png"), "no_frame.png");
    EXPECT_NONFATAL_FAILURE(GVSound::playEffect("no_sound.mp3"), "no_sound.mp3");
    EXPECT_NONFATAL_FAILURE(GVSound::playMusic("no_music.mp3"), "no_music.mp3");
    EXPECT_NONFATAL_FAILURE(GameUtils::localizedString("txt_none"), "txt_none");
}

}  // namespace
}  // namespace quorrix::test
