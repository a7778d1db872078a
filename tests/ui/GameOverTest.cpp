/*
 * Plays through the end of a game: the offer to revive, the result with its pay, and the ways out
 * of both. A Harness runs the game with a chosen save and device, and a PlainGame screen is made
 * to lose and records what the dialogs tell it in 'heard'. With a video ready a loss leads to the
 * revive dialog first, and declining that leads to the result; without one the result shows at
 * once. Tests end a video by hand, with 0 for watched and -1 for failed, often twice or late, to
 * check that nothing is paid or answered twice.
 */
#include <gmock/gmock.h>

#include "PlainGame.h"
#include "data/UserDataManager.h"
#include "support/Harness.h"
#include "ui/menu/MainWindow.h"

namespace quorrix::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr const char* kRevive = "dlg_relife.jxe";
constexpr const char* kGameOver = "dlg_game_failed.jxe";
/// Earns 2 gold, 246 experience and one star in the square game.
constexpr int kScore = 1234;

// Opens a screen and loses at once, leaving the first dialog open. A caller that drops the result
// or keeps it as Weak leaves the game as the screen's only holder.
Ptr<PlainGame> lostGame() {
    const auto screen = PlainGame::open();
    screen->lose(kScore);
    return screen;
}

TEST(GameOver, ShowsAndPaysTheResultAtOnceWhenNoVideoIsReady) {
    Harness game;
    lostGame();
    EXPECT_EQ(game.dialog(), kGameOver);
    EXPECT_EQ(game.text("label_score"), "1234");
    EXPECT_EQ(game.text("label_gold"), "2");
    EXPECT_EQ(game.text("lab_user_level"), "2");
    EXPECT_TRUE(game.shows("star_0"));
    EXPECT_FALSE(game.shows("star_1"));
    EXPECT_FALSE(game.shows("btn_video"));
    EXPECT_FALSE(game.shows("label_percent"));
    // The player starts with 100 gold, and the 2 earned are paid as the dialog appears, not when
    // it closes.
    EXPECT_EQ(game.gold(), 102);
    EXPECT_EQ(UserDataManager::getInstance()->getUserExp(), 246);

    // The advertisement must still be absent after 0.9 seconds and present after 1.1, which puts
    // its delay at about one second.
    game.wait(0.9f);
    EXPECT_THAT(game.java().spotAds(), IsEmpty());
    game.wait(0.2f);
    EXPECT_THAT(game.java().spotAds(), ElementsAre("ui_fail"));
}

TEST(GameOver, ShowsNoRewardOfNothing) {
    Harness game;
    // A score of 499 is too low for gold but still earns a star.
    PlainGame::open()->lose(499);
    EXPECT_FALSE(game.shows("label_gold"));
    EXPECT_TRUE(game.shows("star_0"));
    game.tap("restart");

    // A second result that does earn gold shows the label again.
    lostGame();
    EXPECT_TRUE(game.shows("label_gold"));
}

TEST(GameOver, EveryWayOutReachesTheGameOnce) {
    const struct {
        const char* button;
        const char* heard;
    } ways[] = {{"exit", "exit"}, {nullptr, "exit"}, {"restart", "restart"}};

    Harness game;
    for (const auto& [button, heard] : ways) {
        const auto screen = lostGame();
        // Sharing first must neither close the dialog nor count as a way out.
        game.tap("btn_share");
        button ? game.tap(button) : game.back();
        EXPECT_THAT(screen->heard, ElementsAre(heard));
        EXPECT_EQ(game.dialog(), "");
    }
    EXPECT_THAT(game.java().shares(), SizeIs(3));
    // The dialog uses up the back key, so the press does not go on to the platform.
    EXPECT_EQ(game.java().count("onBackPressed"), 0);
}

TEST(GameOver, WithoutRevivesItRestartsOrLeavesByItself) {
    Harness game(Save().game(GameType::CrashBlock, "1,2"));
    const auto screen = PlainGame::open(GameType::CrashBlock);
    screen->runOutOfTime(300);
    game.tap("restart");
    EXPECT_THAT(screen->heard, ElementsAre("(run)", "restart"));
    // The saved game "1,2" must be gone by now, or a finished game could be continued.
    EXPECT_EQ(UserDataManager::getInstance()->getGameSceneData(GameType::CrashBlock), "");

    screen->runOutOfTime(300);
    game.back();
    EXPECT_TRUE(game.page<MainWindow>());
    // The two results of 300 add 6 to the first 100 gold.
    EXPECT_EQ(game.gold(), 106);
}

TEST(GameOver, AVideoPaysTheGoldASecondTimeButNoThird) {
    Harness game({}, {.videoReady = true});
    lostGame();
    // Declines the revive, which pays 2 gold and opens the result.
    game.tap("exit");
    game.tap("btn_video");
    // A failed video pays nothing and leaves the button usable for another try.
    game.finishVideo(-1);
    game.tap("btn_video");
    // Two taps and two endings, yet one payment: 102 + 2 = 104, not 106.
    game.tap("btn_video");
    game.finishVideo(0);
    game.finishVideo(0);
    EXPECT_FALSE(game.shows("btn_video"));
    EXPECT_EQ(game.gold(), 102) << "the coins are still in the air";
    game.wait(2);
    EXPECT_EQ(game.gold(), 104);
    EXPECT_EQ(game.text("anim_coins.lab_gold"), "104");
}

TEST(GameOver, AVideoThatEndsAfterTheScreenHasGoneStillPays) {
    Harness game({}, {.videoReady = true});
    // Watches the screen without keeping it alive, so that the check below can tell when it has
    // gone.
    const Weak<PlainGame> screen = lostGame();
    game.tap("exit");
    game.tap("btn_video");
    // Leaves the result while the video is still running.
    game.tap("exit");
    ASSERT_FALSE(screen);
    game.finishVideo(0);
    // Paid without any wait, as no coins are left to fly.
    EXPECT_EQ(game.gold(), 104);
}

TEST(Revive, CostsMoreEachTimeUntilTheNextDaysLaunch) {
    Harness game(Save().gold(450), {.videoReady = true});
    const auto screen = PlainGame::open();
    for (const char* price : {"100", "200"}) {
        screen->lose(kScore);
        EXPECT_EQ(game.text("label"), price);
        game.tap("relife");
    }
    EXPECT_THAT(screen->heard, ElementsAre("relife", "relife"));
    // 450 - 100 - 200 = 150.
    EXPECT_EQ(game.gold(), 150);

    // A new launch on the same day keeps the count, so the third price is 300.
    game.restart();
    lostGame();
    EXPECT_EQ(game.text("label"), "300");
    // The day passes first and the launch follows, which brings the price back to 100.
    game.skipDays(1);
    game.restart();
    lostGame();
    EXPECT_EQ(game.text("label"), "100");
}

TEST(Revive, OffersToBuyGoldThatIsShort) {
    // One gold short of the first price of 100.
    Harness game(Save().gold(99), {.videoReady = true});
    const auto screen = lostGame();
    // The empty name stands for the back key. Each answer leads back to the revive dialog, and
    // only "yes" reaches the game.
    for (const char* button : {"no", "", "yes"}) {
        game.tap("relife");
        ASSERT_EQ(game.dialog(), "dlg_game_msgbox.jxe");
        *button ? game.tap(button) : game.back();
        EXPECT_EQ(game.dialog(), kRevive);
    }
    EXPECT_THAT(screen->heard, ElementsAre("yes"));
    EXPECT_EQ(game.gold(), 99);
}

TEST(Revive, TheOfferToBuyGoldLapsesWhenAVideoHasRevivedTheGame) {
    Harness game(Save().gold(99), {.videoReady = true});
    const auto screen = lostGame();
    game.tap("watch_video");
    // Opens the offer to buy gold while the video is running. The video then revives the game, so
    // the late "yes" must not be heard.
    game.tap("relife");
    game.finishVideo(0);
    game.tap("yes");
    EXPECT_THAT(screen->heard, ElementsAre("relife"));
}

TEST(Revive, DecliningLeadsToTheGameOverDialog) {
    Harness game({}, {.videoReady = true});
    for (const bool byKey : {false, true}) {
        const auto screen = lostGame();
        ASSERT_EQ(game.dialog(), kRevive);
        byKey ? game.back() : game.tap("exit");
        EXPECT_EQ(game.dialog(), kGameOver);
        EXPECT_THAT(screen->heard, IsEmpty());
    }
    game.wait(2);
    // The advertisement that follows a result shown at once does not come after a declined revive.
    EXPECT_THAT(game.java().spotAds(), Not(Contains("ui_fail")));
}

TEST(Revive, AWatchedVideoRevivesOnceAndForFree) {
    Harness game({}, {.videoReady = true});
    const auto screen = lostGame();
    // Two taps and two endings must revive once. The free revive costs no gold but counts among
    // the day's revives.
    game.tap("watch_video");
    game.tap("watch_video");
    game.finishVideo(0);
    game.finishVideo(0);
    game.settle();
    EXPECT_THAT(screen->heard, ElementsAre("relife"));
    EXPECT_EQ(game.dialog(), "");
    EXPECT_EQ(game.gold(), 100);
    EXPECT_EQ(UserDataManager::getInstance()->getRelifeToday(), 1);
}

TEST(Revive, ChinesePlayersShareInstead) {
    Harness game({}, {.language = "zh-Hans", .videoReady = true});
    const auto screen = lostGame();
    EXPECT_FALSE(game.shows("watch_video"));
    // Sharing revives at once, with no video to finish.
    game.tap("btn_weixin");
    EXPECT_THAT(screen->heard, ElementsAre("relife"));
    EXPECT_EQ(game.dialog(), "");
}

TEST(Revive, AFailedVideoEndsTheGameAndTheOfferGoesWithIt) {
    Harness game({}, {.videoReady = true});
    const auto screen = lostGame();
    game.tap("watch_video");
    game.tap("watch_video");
    game.finishVideo(-1);
    // The second failure must not pay the result again or open another dialog, so gold stays at
    // 102 and nothing is left after the restart.
    game.finishVideo(-1);
    EXPECT_EQ(game.dialog(), kGameOver);
    game.tap("restart");
    EXPECT_THAT(screen->heard, ElementsAre("restart"));
    EXPECT_EQ(game.dialog(), "");
    EXPECT_EQ(game.gold(), 102);
}

TEST(Revive, AVideoThatEndsAfterDecliningChangesNothing) {
    Harness game({}, {.videoReady = true});
    const Weak<PlainGame> screen = lostGame();
    // Two requests give two late endings: a success while the result is open, and a failure once
    // the screen has gone. Neither may revive the game, pay more or open a dialog.
    game.tap("watch_video");
    game.tap("watch_video");
    game.tap("exit");
    game.finishVideo(0);
    EXPECT_THAT(screen->heard, IsEmpty());

    game.tap("exit");
    ASSERT_FALSE(screen);
    game.finishVideo(-1);
    EXPECT_EQ(game.dialog(), "");
    EXPECT_EQ(game.gold(), 102);
}

}  // namespace
}  // namespace quorrix::test
