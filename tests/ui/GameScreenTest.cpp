/*
 * Runs a page without rules on a simulated device and checks what the shared page code does around
 * a game: events, guide, gold, banner, score percentage, text tips and the pause dialog. A Harness
 * has to exist before a page is opened. Calls that reached the platform are then read from
 * game.java(), and answers of the pause dialog from the page's heard list.
 */
#include <gmock/gmock.h>

#include "PlainGame.h"
#include "cloud/XHttpClient.h"
#include "data/GVDataManager.h"
#include "data/UserDataManager.h"
#include "scene/core/JXACreator.h"
#include "support/Harness.h"

namespace quorrix::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(GameScreen, ReportsItsPlayTimeInWholeSeconds) {
    Harness game;
    const auto screen = PlainGame::open();
    // The fraction is chosen so that cutting and rounding differ: 61.9 seconds must be reported as
    // 61, not 62.
    game.wait(61.9f);
    screen->closeWindow();

    std::vector<std::string> events;
    for (const auto& call : game.java().calls()) {
        if (call.written.find("id_event") == std::string::npos) continue;
        events.push_back(concat(call.text(0), ' ', call.text(1), ' ', call.text(2)));
    }
    EXPECT_THAT(events, ElementsAre(R"(id_event_begin_game { "game_type" : "plain" } 0)",
                                    R"(id_event_end_game { "game_type" : "plain" } 61)"));
    EXPECT_THAT(game.java().spotAds(), ElementsAre("ui_main"));
}

TEST(GameScreen, ShowsItsGuideUntilItHasBeenClosedOnce) {
    constexpr GameType kType{42};
    Harness game;
    PlainGame::open(kType);
    game.wait(1);
    EXPECT_EQ(game.dialog(), "") << "a game without a guide scene shows none";

    auto* creator = JXANIM::JXACreator::getInstance();
    // The guide's file name carries the number of the game type, here 42. Any valid scene will
    // serve, so the text of the message box is registered under that name.
    creator->addDataEntry("dlg_guide_42.jxe", creator->getDataFileContent("dlg_game_msgbox.jxe")->text());
    PlainGame::open(kType);
    // The guide comes with a delay: nothing yet after 0.4 seconds, but there by 0.6.
    game.wait(0.4f);
    EXPECT_EQ(game.dialog(), "");
    game.wait(0.2f);
    EXPECT_EQ(game.dialog(), "dlg_guide_42.jxe");
    game.back();

    // The guide was closed by the back key above. That has to outlast the restart, so a full
    // second now brings up no dialog.
    game.restart();
    PlainGame::open(kType);
    game.wait(1);
    EXPECT_EQ(game.dialog(), "");
}

TEST(GameScreen, ShowsBoughtGold) {
    Harness game;
    PlainGame::open();
    game.java().completePurchase(500);
    EXPECT_EQ(game.text("anim_coins.lab_gold"), "600");
}

TEST(GameScreen, KeepsTheBannerFromTheEarlyLevels) {
    Harness game({}, {.banner = true});
    game.java().preferences["advertise_config"] = R"({"firstShowBanner": 5})";
    const auto screen = PlainGame::open();
    // With firstShowBanner at 5 the argument acts as if counted from zero: 4 keeps the banner, 3
    // hides it.
    screen->hideBannerOrNot(4);
    EXPECT_EQ(game.java().count("hideBanner"), 0);
    screen->hideBannerOrNot(3);
    EXPECT_EQ(game.java().count("hideBanner"), 1);
    EXPECT_EQ(game.java().count("showBanner"), 2);
}

TEST(GameScreen, KeepsTheServersScoreTable) {
    XHttpClient::replaceTransferStep([](const std::string&, const std::string&) {
        return XHttpClient::Response{200, R"({"token": "t", "secret": "s", "list": [900, 500, 300, 100]})"};
    });
    Harness game;
    const auto screen = PlainGame::open();
    screen->querySepcData();
    game.step(2);
    screen->lose(400);
    // 400 is above 300 and 100 but below 900 and 500, so it beats two of four entries.
    EXPECT_EQ(game.text("label_percent"), "50%");
}

TEST(GameScreen, ATextTipRemovesItself) {
    Harness game;
    const auto screen = PlainGame::open();
    BaseWindow::showTextTip(screen, {100, 100}, "No room");
    game.step();
    EXPECT_EQ(game.text("text"), "No room");
    game.wait(2);
    EXPECT_EQ(game.find("text"), nullptr);
}

TEST(PauseDialog, EveryWayOutReachesTheGameOnce) {
    // A null button stands for the back key. What the game hears can differ from the button's
    // name, as with sprite_1.
    const struct {
        const char* button;
        const char* heard;
    } ways[] = {{"back", "back"},
                {nullptr, "back"},
                {"restart", "restart"},
                {"sprite_1", "btn_select_level"},
                {"exit", "exit"}};

    Harness game;
    for (const auto& [button, heard] : ways) {
        const auto screen = PlainGame::open(GameType::JigsawPuzzle);
        game.back();
        ASSERT_EQ(game.dialog(), "dlg_game_pause.jxe");
        button ? game.tap(button) : game.back();
        EXPECT_THAT(screen->heard, ElementsAre(heard));
        EXPECT_EQ(game.dialog(), "");
    }
}

TEST(PauseDialog, ItsSwitchesLeaveTheGamePaused) {
    Harness game;
    const auto screen = PlainGame::open();
    game.back();
    // For this game type sprite_1 neither closes the dialog nor reports anything, unlike on the
    // JigsawPuzzle page above.
    for (const char* button : {"sound", "music", "btn_rotate_switch", "sprite_1"}) game.tap(button);

    EXPECT_THAT(screen->heard, IsEmpty());
    EXPECT_EQ(game.dialog(), "dlg_game_pause.jxe");
    EXPECT_FALSE(GVDataManager::sharedManager()->isSFXOn());
    EXPECT_TRUE(GVDataManager::sharedManager()->isMusicOn());
    EXPECT_EQ(UserDataManager::getInstance()->getMusicIndex(), 2);
}

}  // namespace
}  // namespace quorrix::test
