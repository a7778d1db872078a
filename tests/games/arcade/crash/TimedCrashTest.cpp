/*
 * Plays the timed popping game through its window, on a board seven cells wide that refills after
 * each pop. Points count within the tap, so tap() returns the score's change. Most tests put a
 * known drawing on the board before they tap, which makes the points exact, and let time pass with
 * step() or wait(). The rest check goals, clock, dialogs, gold and the saved text.
 */
#include "data/GVDataManager.h"
#include "data/UserDataManager.h"
#include "engine/base/Text.h"
#include "games/arcade/crash/CBMWindow.h"
#include "games/arcade/crash/Popping.h"
#include "support/BoardText.h"

namespace quorrix::test {
namespace {

constexpr GameType kType = GameType::CrashBlock;
constexpr char kContinueDialog[] = "game_continue.jxe";
/// The only group is the pair in the top left corner.
constexpr char kOnePair[] = "6623232 2345454 4523232 2345454 4523232 2345454 4523232 2345454";

class TimedCrash : public testing::Test {
protected:
    TimedCrash() { open(); }

    void open() {
        CBMWindow::getInstance()->showWindow();
        game.step();
    }
    CBMWindow& screen() { return *game.page<CBMWindow>(); }
    CBMMap& board() { return screen().getBoard(); }
    float clock() { return std::stof(game.text("lab_time")); }

    /// Returns the points.
    int tap(Cell cell) {
        const int before = screen().getScore();
        game.tap(placeOf(board(), cell));
        return screen().getScore() - before;
    }
    int tapOnePair(Cell cell = {0, 0}) {
        // The board is drawn anew each time, so the same two cells are worth 20 and any higher
        // result comes from the combo or a fever.
        board().setValues(valuesOfDrawing(board().lattice(), kOnePair));
        return tap(cell);
    }

    Harness game;
};

TEST_F(TimedCrash, TheFirstTapClearsAStripeAndTheBoardRefills) {
    // The first board has stripes two rows high: 14 cells at 10 points make 140. The stripes above
    // the popped one drop by two rows, and new cells fill the top.
    EXPECT_EQ(tap({3, 4}), 140);
    EXPECT_EQ(game.text("score"), "140\n5000");
    EXPECT_THAT(drawingOf(board()), testing::EndsWith("5555555\n5555555\n2222222\n2222222\n4444444\n4444444"));
    EXPECT_TRUE(board().emptyCells().empty());
    game.wait(0.2f);
    expectToShowItsCells(board());
}

TEST_F(TimedCrash, QuickTapsMultiplyUntilAPauseOrAMiss) {
    EXPECT_EQ(tapOnePair(), 20);
    game.step(58);
    EXPECT_EQ(tapOnePair(), 40) << "just under a second later";
    game.step(60);
    EXPECT_EQ(tapOnePair(), 20) << "just over";

    // The combo sinks between taps, so the second one in a row still falls short of the next multiple.
    for (const int points : {40, 40, 60}) EXPECT_EQ(tapOnePair(), points);
    // A lone cell costs one step of the combo, not all of it: the pair after it brings 40, where
    // 60 came before and 20 would be a fresh start.
    EXPECT_EQ(tapOnePair({3, 3}), 0);
    EXPECT_EQ(board().getBoxNode({3, 3})->currentAnimation()->name(), "gray");
    EXPECT_EQ(tapOnePair(), 40);
}

TEST_F(TimedCrash, AFullComboStartsFiveSecondsOfFever) {
    for (int taps = 0; taps < 7; ++taps) {
        ASSERT_FALSE(screen().isFever());
        tapOnePair();
    }
    ASSERT_TRUE(screen().isFever());
    EXPECT_TRUE(game.shows("fever_rim"));
    // In the corner the pair has four neighbours, so six cells pop at 30 points each.
    EXPECT_EQ(tapOnePair(), 6 * 30);
    EXPECT_LE(game.picture("timed_crash").drawCalls(), 16);
    game.wait(4.9f);
    EXPECT_TRUE(screen().isFever());
    game.wait(0.2f);
    EXPECT_FALSE(game.shows("fever_rim"));
    EXPECT_EQ(tapOnePair(), 20);
}

TEST_F(TimedCrash, NoTapIsLostWhileCellsFallAndNoTurnLeavesTheBoardWithoutAGroup) {
    // Zero to nine frames pass between taps, so the next one comes while cells are falling. The
    // tap takes the only group, so the two cells that drop in must make a new one.
    for (int frames = 0; frames < 10; ++frames) {
        EXPECT_GT(tapOnePair(), 0);
        EXPECT_TRUE(screen().checkAllGrids());
        game.step(frames);
    }
    expectToShowItsCells(board());
}

TEST_F(TimedCrash, EachGoalBuysThirtySecondsAndEitherWayOutOfItsDialogGoesOn) {
    screen().addScore(4990);
    tapOnePair();
    EXPECT_EQ(game.dialog(), kContinueDialog);
    EXPECT_EQ(game.text("score"), "5010\n15000");
    game.wait(5);
    game.tap("continue");
    game.wait(1);
    // 30 seconds at the start and 30 for the goal, less the one after the dialog; the five inside
    // it do not count. The second goal gives 59 + 30 - 1 = 88.
    EXPECT_NEAR(clock(), 59, 0.15);

    screen().addScore(9990);
    EXPECT_EQ(game.text("score"), "15000\n35000");
    game.back();
    game.wait(1);
    EXPECT_NEAR(clock(), 88, 0.15);
}

TEST_F(TimedCrash, TheClockStandsWhileThePauseDialogOrTheGuideIsOpen) {
    game.tap("pause");
    const bool musicWasOn = GVDataManager::sharedManager()->isMusicOn();
    game.tap("music");
    EXPECT_TRUE(game.showsFrame("sprite_1", musicWasOn ? "music2.png" : "music.png"));
    EXPECT_TRUE(screen().isPaused());
    game.wait(5);
    game.back();
    game.wait(1);
    EXPECT_NEAR(clock(), 29, 0.15);

    tap({0, 0});
    game.back();
    game.tap("restart");
    EXPECT_NEAR(clock(), 30, 0.15);
    // The remainder also accepts two stripes of one colour that touch, worth 280.
    EXPECT_EQ(tap({0, 0}) % 140, 0);
    game.back();
    game.tap("exit");
    EXPECT_EQ(savedText(kType), "");

    game.restart(Save().guideUnseen(kType));
    open();
    // Longer than the whole clock, yet only the half second before the guide opened is gone.
    game.wait(40);
    EXPECT_EQ(game.dialog(), "dlg_guide_5.jxe");
    EXPECT_NEAR(clock(), 29.5, 0.15);
}

TEST_F(TimedCrash, IsPlayedToItsEndAndAgain) {
    for (const char* answer : {"restart", "exit"}) {
        const int goldBefore = game.gold();
        while (game.dialog() != kGameOverDialog) {
            if (game.dialog() == kContinueDialog) game.tap("continue");
            ASSERT_GT(tap(bestTap(board())), 0);
            game.step(whim().between(30, 90));
        }
        EXPECT_EQ(game.text("lab_time"), "0.0");
        EXPECT_EQ(game.text("label_score"), toText(screen().getScore()));
        EXPECT_EQ(game.gold(), goldBefore + screen().getScore() / 100);
        // In the second game the best score may still be that of the first.
        EXPECT_GE(UserDataManager::getInstance()->getBestScore(kType), screen().getScore());
        game.tap(answer);
    }
    EXPECT_FALSE(game.page<CBMWindow>());
}

TEST_F(TimedCrash, ItsSavedTextRestoresBoardPieceAndScoreUnlessItIsDamaged) {
    tap({0, 0});
    screen().saveGame();
    const std::string text = savedText(kType);
    const std::vector<int> cells = board().values(), piece = screen().getBlock()->values();
    // A new game replaces board, piece and score, so what is compared below can only come from the
    // saved text.
    screen().runGame();
    ASSERT_TRUE(screen().loadGame());
    EXPECT_EQ(board().values(), cells);
    EXPECT_EQ(screen().getBlock()->values(), piece);
    EXPECT_EQ(screen().getScore(), 140);

    const std::string boardText = text.substr(0, text.find('|'));
    // The empty string turns the literal into a std::string, since a braced list needs one type
    // for all its elements.
    for (const std::string& damaged : {boardText, "2,2,|-1,|5" + std::string(), boardText + "|4,1,|5", "9" + text}) {
        UserDataManager::getInstance()->setGameSceneData(kType, damaged);
        EXPECT_FALSE(screen().loadGame()) << damaged;
    }
    // A piece of -1 is valid and means that there is none.
    UserDataManager::getInstance()->setGameSceneData(kType, boardText + "|-1,|5");
    EXPECT_TRUE(screen().loadGame());
    EXPECT_FALSE(screen().getBlock());
}

}  // namespace
}  // namespace quorrix::test
