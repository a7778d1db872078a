/*
 * Plays the ten by ten popping game through its window and checks board, score, gold, dialogs,
 * sounds and saved text. A test mostly begins with start(), which opens a game from a saved text,
 * and then taps. tap() runs just the frame that pops, finishTurn() waits for the board or a
 * dialog, and play() also waits for the flying points, so the choice among them decides the moment
 * that is checked. The total already includes the level's score. The long test at the end compares
 * the game with a second, simpler version of its rules.
 */
#include "data/UserDataManager.h"
#include "engine/base/Text.h"
#include "engine/nodes/Director.h"
#include "games/arcade/crash/Popping.h"
#include "games/common/SavedText.h"
#include "scene/core/JXACreator.h"
#include "support/SoundLog.h"

namespace quorrix::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Rows are numbered from the top, so row 9 is the lowest and this is the first mark of a drawing's
// last row.
constexpr Cell kCorner{0, 9};

int bestScore() { return UserDataManager::getInstance()->getBestScore(GameType::CrashBlockX); }

// A group of n cells earns 5 * n * n: 20 for 2, 45 for 3, 125 for 5, 500 for 10. In "cells fall
// into the gap" the tap takes both 2s of row 8 and the one above the first. From the bottom up,
// column 0 goes from 3, 2, 2, 4 to 3, 4 and column 1 from 4, 2, 3, 5 to 4, 3, 5.
TEST_F(StarPop, OneTap) {
    const struct {
        const char *what, *before;
        Cell tap;
        const char* after;
        int points;
    } kMoves[] = {
        {"a pair pops", "22 3466", {1, 8}, "3466", 20},
        {"a lone cell stays", "22 3466", {0, 9}, "22 3466", 0},
        {"a corner joins nothing", "23 3266", {0, 8}, "23 3266", 0},
        {"an empty cell", "2266", {0, 0}, "2266", 0},
        {"beside the board", "2266", {0, 10}, "2266", 0},
        {"cells fall into the gap", "45 23 22 3466", {0, 8}, ".5 43 3466", 45},
        {"an empty column closes", ".24 32466", {1, 9}, ".4 3466", 20},
        {"columns close on both sides of one that stays", "222 23266", {0, 9}, "366", 125},
        {"a whole row", "66 5555555555", {9, 9}, "66", 500},
    };
    for (const auto& move : kMoves) {
        SCOPED_TRACE(move.what);
        start(move.before, {.total = 7000, .score = 100});
        play(move.tap);
        expectBoard(move.after);
        EXPECT_EQ(levelScore(), 100 + move.points);
        EXPECT_EQ(game.text("lab_crash_score"), toText(move.points));
        EXPECT_EQ(game.text("label_total_score"), concat("Total ", 7000 + move.points));
        // The 100 of the level is part of the 7000, so it is not added again. A tap that pops
        // nothing sets no best score.
        EXPECT_EQ(bestScore(), move.points > 0 ? 7000 + move.points : 0);
        EXPECT_EQ(game.gold(), 100);
        // Even after the turn the save holds the position before the tap, so an app killed here
        // comes back to that board. Pausing writes the new one.
        EXPECT_EQ(savedText(kType), textOf(move.before, {.total = 7000, .score = 100}));
    }
}

// Cells left at the end earn 1000 less 100 for each, and no less than 0. Popping the pair of
// "22345" gives 20, and the three cells left give 700: from 280 that is exactly 1000 and wins,
// from 279 it is 999 and loses.
TEST_F(StarPop, TheEndOfALevel) {
    const struct {
        const char *what, *before;
        int score, gain;
        bool won;
    } kEndings[] = {
        {"exactly the target", "22345", 280, 20 + 700, true},
        {"one point short", "22345", 279, 20 + 700, false},
        {"ten cells leave no bonus", "..43434 2234343", 0, 20, false},
        {"points still flying count", "3 2222222222 2222222222 2222222222", 0, 4500 + 900, true},
        {"an emptied board wins without the test", "22", 0, 20 + 1000, true},
    };
    for (const auto& ending : kEndings) {
        SCOPED_TRACE(ending.what);
        // The pile of thirty needs all of its 4500 + 900 to reach 5400. The emptied board makes
        // only 1020 against the same target and still wins.
        const int target = ending.gain > 1000 ? 5400 : 1000;
        start(ending.before, {.total = 4000, .target = target, .score = ending.score});
        tap(kCorner);
        finishTurn();
        EXPECT_EQ(game.dialog(), ending.won ? kStartDialog : kGameOverDialog);
        game.wait(2);
        EXPECT_EQ(screen().getScore(), 4000 + ending.gain);
        // A loss adds 2 gold to the 100 and removes the save; a win pays nothing and leaves a
        // save.
        EXPECT_EQ(game.gold(), ending.won ? 100 : 102);
        EXPECT_EQ(savedText(kType).empty(), !ending.won);
    }
}

TEST_F(StarPop, EveryCellPopsAloudAndTheLevelEndsInApplauseOrDefeat) {
    SoundLog sounds;
    const std::string pop = "pop_star.mp3";
    for (const bool wins : {true, false}) {
        // The third pop is the leftover 3, which goes when the level ends. Its bonus of 900 and
        // the pair's 20 win from 500 and lose from 0.
        start("223", {.score = wins ? 500 : 0});
        sounds.take();
        tap(kCorner);
        finishTurn();
        EXPECT_EQ(sounds.take(), (wins ? SoundLog::Sounds{pop, pop, pop, "applause.mp3", "level_up.mp3"}
                                       : SoundLog::Sounds{pop, pop, pop, "lost.mp3"}));
    }
}

TEST_F(StarPop, EachLevelAnnouncesItsTargetAndBringsAFullBoard) {
    for (const auto& [level, target] : {std::pair{2, 1200}, {3, 1500}, {6, 1800}, {7, 1850}, {30, 3000}}) {
        // Emptying the board wins whatever the target, so one short move reaches any level. The
        // expected targets fit steps of 100 from level 3 to 6 and of 50 after that: 1850 + 23 * 50
        // = 3000.
        start("22", {.level = level - 1, .combo = 2});
        tap(kCorner);
        finishTurn();
        EXPECT_EQ(game.text("label_title"), toText(level));
        EXPECT_EQ(game.text("label_target_score"), toText(target));
        ASSERT_TRUE(game.waitUntil([&] { return screen().isIdle(); }, 4)) << "the dialog closes by itself";
        EXPECT_EQ(levelScore(), 0);
        EXPECT_TRUE(board().emptyCells().empty());
        expectToShowItsCells(board());
    }
}

TEST_F(StarPop, PointsCountAsTheyLandAndPassingTheTargetIsCheeredOnce) {
    start("66 222", {.score = 980});
    tap(kCorner);
    std::vector<int> scores{levelScore()};
    for (int frame = 0; frame < 90; ++frame) {
        game.step();
        if (levelScore() != scores.back()) scores.push_back(levelScore());
        EXPECT_EQ(game.shows("anim_congr"), levelScore() > 1000);
    }
    // The 45 points of three cells land as 5, 15 and 25, so k landed cells have brought 5 * k * k.
    // At exactly 1000 the cheer is not up yet.
    EXPECT_THAT(scores, ElementsAre(980, 985, 1000, 1025));
    game.wait(1);
    EXPECT_LT(glm::distance(game.centerOf("anim_congr.tick"), game.centerOf("node_congr")), 1);
}

TEST_F(StarPop, PointsStillFlyingAreSavedAndCountOnce) {
    // Twenty cells are worth 2000 at once, and the two 6s left over keep the level from ending.
    start("66 2222222222 2222222222");
    tap(kCorner);
    finishTurn();
    ASSERT_LT(levelScore(), 2000);
    game.back();
    // The pause saves the whole 2000 while the label still shows less. After the dialog the label
    // must end at 2000 too, not count the flight on top.
    EXPECT_EQ(savedText(kType), textOf("66", {.total = 2000, .combo = 1, .score = 2000}));
    game.tap("back");
    game.wait(2);
    EXPECT_EQ(levelScore(), 2000);
}

// At combo c the label asks for c + 3 cells, at most 5, and the bar is 79 * c wide. A group that
// is large enough raises the combo up to 3, a smaller one resets it to 0, and a lone cell changes
// nothing. The full bar reads FEVER although isFever() is still false.
TEST_F(StarPop, TheComboRisesWithEverLargerGroups) {
    const struct {
        int combo;
        const char *rows, *label;
        float bar;
    } kTaps[] = {{0, "2266", "3", 0},          {0, "22266", "4", 79},        {1, "22266", "3", 0},
                 {1, "222266", "5", 158},      {2, "2222266", "FEVER", 237}, {2, "266", "5", 158},
                 {3, "2222266", "FEVER", 237}, {3, "222266", "3", 0}};
    for (const auto& row : kTaps) {
        SCOPED_TRACE(concat(row.combo, ' ', row.rows));
        start(row.rows, {.combo = row.combo});
        play(kCorner);
        EXPECT_EQ(game.text("lab_time"), row.label);
        EXPECT_EQ(game.find("front")->getContentSize().width, row.bar);
        EXPECT_FALSE(screen().isFever());
    }
}

// A fever also takes the cells around the group, diagonal ones included. The pair in the corner
// takes 3, 4 and 3 above it and the 5 beside it: 6 cells, worth 5 * 36 = 180.
TEST_F(StarPop, ASavedFeverTakesTheSurroundingsUntilItsTapsAreSpent) {
    start("4545 3434 2253453466", {.combo = 3, .fever = 1, .feverTaps = 2});
    EXPECT_TRUE(game.shows("fever_rim"));
    play(kCorner);
    expectBoard("...5 ...4 4543453466");
    EXPECT_EQ(levelScore(), 180);
    EXPECT_EQ(game.text("lab_time"), "FEVER");

    // Only the cells are replaced, so the fever goes on with its last tap. The three 2s take the
    // row above and the 3 beside them, which leaves 466.
    board().setValues(pile("345 2223466"));
    play(kCorner);
    expectBoard("466");
    EXPECT_FALSE(screen().isFever());
    EXPECT_EQ(game.text("lab_time"), "3");
    game.wait(1);
    EXPECT_FALSE(game.shows("fever_rim"));
}

TEST_F(StarPop, StepModeRefillsAndAllowsTenTaps) {
    start("22", {.target = 100});
    screen().setStepMode(true);
    play(kCorner);
    EXPECT_TRUE(board().emptyCells().empty());
    EXPECT_TRUE(game.shows("label_step"));
    for (int left = 9; left > 0; --left) {
        ASSERT_EQ(game.text("label_step"), toText(left));
        // A tap beside the board pops nothing but uses up a step. With the first tap these nine
        // make ten, and 20 points miss the target of 100.
        play({0, 10});
    }
    EXPECT_EQ(game.dialog(), kGameOverDialog);

    // With a target of 20 the first tap is enough, and the level ends with steps to spare.
    start("22", {.target = 20});
    screen().setStepMode(true);
    tap(kCorner);
    finishTurn();
    EXPECT_EQ(game.text("label_title"), "2");
}

TEST_F(StarPop, OnlyAStillFingerOnAnIdleBoardTaps) {
    start("3344 222266");
    const Vec2 corner = placeOf(board(), kCorner);
    // A stroke of 41 is too long for a tap, while the one of 39 further down still counts.
    game.drag(corner, corner + Vec2(41, 0));
    game.press(corner);
    game.cancel();
    game.press(corner);
    game.back();
    game.release();
    game.back();
    expectBoard("3344 222266");

    // The second finger is lifted in the middle of the first one's turn, and the pause is refused too.
    game.press(corner, 1);
    game.drag(corner, corner + Vec2(39, 0));
    game.step(20);
    game.release(1);
    game.back();
    EXPECT_EQ(game.dialog(), "");
    finishTurn();
    expectBoard("334466");
    EXPECT_EQ(savedText(kType), textOf("3344 222266", {}));
}

TEST_F(StarPop, LeavingKeepsTheGameAndRestartingBeginsAnew) {
    start("2266", {.total = 5000, .level = 4, .target = 1600, .combo = 1, .score = 300});
    leaveAndReturn(game, kType);
    EXPECT_EQ(game.dialog(), "");
    expectBoard("2266");
    EXPECT_EQ(game.text("lab_level"), "4");
    EXPECT_EQ(levelScore(), 300);

    game.tap("pause");
    game.tap("restart");
    EXPECT_EQ(savedText(kType), "");
    passStartDialog();
    EXPECT_TRUE(board().emptyCells().empty());
    EXPECT_EQ(game.text("label_target_score"), "1000");
    EXPECT_EQ(screen().getScore(), 0);
    EXPECT_EQ(game.java().firstArguments("umStartLevel"), std::vector<std::string>(3, "level_blockbash"));
}

TEST_F(StarPop, ClosingTheWindowPlaysOutTheTurnAndTheLevel) {
    // Closing after 0, 20 and so on up to 340 frames must give the same result: 280 + 20 + 700
    // reaches the target of 1000, so level 2 follows with 4000 + 720.
    for (int frames = 0; frames < 360; frames += 20) {
        SCOPED_TRACE(frames);
        start("22345", {.total = 4000, .score = 280});
        tap(kCorner);
        game.step(frames);
        game.closeWindow();
        game.restart();
        game.open(kType);
        EXPECT_EQ(game.text("lab_level"), "2");
        EXPECT_EQ(screen().getScore(), 4720);
        EXPECT_TRUE(board().emptyCells().empty());
    }
}

struct StarPopWithVideo : StarPop {
    StarPopWithVideo() : StarPop({.videoReady = true}) {}
};

TEST_F(StarPopWithVideo, AReviveReplaysTheLevelAndKeepsTheTotal) {
    start("22345", {.total = 5000, .level = 4, .target = 1600});
    play(kCorner);
    game.tap("relife");
    passStartDialog();
    EXPECT_EQ(game.text("lab_level"), "4");
    EXPECT_EQ(game.text("label_target_score"), "1600");
    EXPECT_EQ(levelScore(), 0);
    EXPECT_EQ(screen().getScore(), 5720);
    EXPECT_TRUE(board().emptyCells().empty());
    // The revive takes the 100 gold that start() gives, and the lost game pays nothing yet.
    EXPECT_EQ(game.gold(), 0);
}

TEST_F(StarPopWithVideo, ClosingTheWindowKeepsAPaidReviveAndPaysALostGame) {
    for (const bool revives : {true, false}) {
        // start() also resets the gold, so the second pass does not inherit the 0 left by the
        // first.
        start("22345", {.total = 5000, .level = 4, .target = 1600});
        play(kCorner);
        if (revives) game.tap("relife");
        game.closeWindow();
        game.restart();
        game.open(kType);
        EXPECT_EQ(screen().getScore(), revives ? 5720 : 0);
        EXPECT_EQ(game.gold(), revives ? 0 : 102);
    }
}

TEST_F(StarPop, SkippingALevelInMidTurnLeavesNothingOfThatTurn) {
    start("66 22222");
    tap(kCorner);
    screen().onTouchUp(nullptr, nullptr, nullptr, "btn_next_level");
    finishTurn();
    passStartDialog();
    EXPECT_EQ(game.text("lab_level"), "2");
    EXPECT_EQ(levelScore(), 0);
    // Only the five popped cells count, 5 * 25. The two 6s bring no bonus, because the level was
    // skipped and not played out.
    EXPECT_EQ(screen().getScore(), 125);
    expectToShowItsCells(board());
}

TEST_F(StarPop, OlderSavesLoadAndDamagedOnesStartANewGame) {
    const std::string cells = SavedText::terminated(pile("2266"));
    // The fields are total, level, target, combo and fever, then the level's score. That last one
    // may be absent and is then 0.
    for (const auto& [fields, score] : {std::pair{"|900,3,1500,1,0", 0}, {"|900,3,1500,1,0,40", 40}}) {
        open(cells + fields);
        expectBoard("2266");
        EXPECT_EQ(screen().getScore(), 900);
        EXPECT_EQ(levelScore(), score);
    }
    for (const std::string& text :
         {cells, cells + "|900,3,1500,1", cells + "|900,x,1500,1,0", textOf("17", {}), textOf("22", {.level = 0}),
          textOf("22", {.combo = 4}), textOf("22", {.combo = -1}), textOf("22", {.total = -1})}) {
        SCOPED_TRACE(text);
        open(text);
        EXPECT_EQ(game.dialog(), kStartDialog);
        EXPECT_TRUE(board().emptyCells().empty());
        EXPECT_THAT(game.log(), HasSubstr("damaged"));
    }
}

TEST_F(StarPop, MissingEffectsHoldUpNoTurnAndLoseNoPoint) {
    start("22345", {.score = 280});
    for (const char* scene : {"light_touch.jxe", "game_moveto_score_tip.jxe"}) {
        JXANIM::JXACreator::getInstance()->addDataEntry(scene, "no scene");
        game.allowMissing(scene);
    }
    tap(kCorner);
    finishTurn();
    EXPECT_EQ(game.dialog(), kStartDialog);
    // The total started at 0, so it holds just the turn's 20 + 700; the saved 280 only helps to
    // reach the target.
    EXPECT_EQ(screen().getScore(), 720);
}

TEST_F(StarPop, TheScoreTestMovesTheTargetOnOncePassed) {
    start("2266", {.total = 990});
    EXPECT_TRUE(screen().isGameOver());
    screen().addScore(10);
    // The test goes by the total, 990 + 10, as the level's own score is just 10. By the end of
    // this call the target has moved to 2000, so asking again is not the same question.
    EXPECT_FALSE(screen().isGameOver());
    EXPECT_EQ(game.text("label_target_score"), "2000");
    EXPECT_EQ(game.text("lab_level"), "2");
}

TEST_F(StarPop, AFullBoardIsDrawnInFewCallsAndRestsBetweenTaps) {
    open("");
    passStartDialog();
    game.wait(3);
    game.picture("star_pop");
    game.wait(1);
    EXPECT_FALSE(Director::getInstance().needsRedraw());

    // The index counts cells, not columns: 0 to 29 fill rows 4 to 6, so that at least thirty cells
    // pop together.
    for (int column = 0; column < 30; ++column) board().setBoxFlag({column % 10, 4 + column / 10}, 3);
    board().getNode(false);
    tap({5, 5});
    for (int look = 0; look < 20; ++look, game.step(10)) EXPECT_LE(game.picture().drawCalls(), 16);
}

class LongStarPop : public StarPop {
protected:
    /// The rules once more, on columns of plain colours from the bottom up.
    struct Model {
        std::vector<std::vector<int>> columns;

        // Reading from the lowest row upwards puts row 9 at index 0 of each column.
        explicit Model(const Board& board) {
            columns.resize(board.width());
            for (int row = board.height() - 1; row >= 0; --row) {
                for (int x = 0; x < board.width(); ++x) columns[x].push_back(board.getBoxFlag({x, row}));
            }
        }
        // Counts the group by flood fill. A cell is emptied before its neighbours are visited, so
        // it is not counted twice and the recursion ends.
        int erase(int x, int y, int color) {
            if (x < 0 || x >= std::ssize(columns) || y < 0 || y >= std::ssize(columns[x])) return 0;
            if (color == kEmptyCell || columns[x][y] != color) return 0;
            columns[x][y] = kEmptyCell;
            return 1 + erase(x - 1, y, color) + erase(x + 1, y, color) + erase(x, y - 1, color) +
                   erase(x, y + 1, color);
        }
        /// Returns the cells that are left.
        std::vector<int> settle() {
            // Dropping the empty cells lets a column fall, and dropping the empty columns closes
            // the gaps.
            for (auto& column : columns) std::erase(column, kEmptyCell);
            std::erase(columns, std::vector<int>());
            // The vector starts as zeros, which must equal kEmptyCell for the comparison with the
            // board. Height 0 of column x goes to index 90 + x.
            std::vector<int> values(100);
            for (size_t x = 0; x < columns.size(); ++x) {
                for (size_t y = 0; y < columns[x].size(); ++y) values[(9 - y) * 10 + x] = columns[x][y];
            }
            return values;
        }
    };

    // Loops for ever on a board without a group. playLevel() can call it because the game ends the
    // level as soon as no group is left.
    Cell someGroup() {
        while (true) {
            const Cell cell{whim().between(0, 9), whim().between(0, 9)};
            if (!groupAt(board(), cell).empty()) return cell;
        }
    }

    /// The app is stopped some frames into a turn, and must come back to the board before that tap.
    void stopInMidTurn() {
        const std::vector<int> before = board().values();
        tap(someGroup());
        game.step(whim().between(0, 10));
        game.restart();
        game.open(kType);
        ASSERT_EQ(board().values(), before);
    }

    /// Plays until the level's dialog opens, adding its points to `total`. Returns whether it should have been won.
    bool playLevel(int& total) {
        const int target = std::stoi(game.text("label_target_score"));
        // gtest's ASSERT macros need a void function, so this one uses EXPECT and stops at the
        // loop condition.
        for (int score = 0; !HasFailure();) {
            perhapsInterrupt(game, kType);
            if (whim().between(1, 200) == 1) stopInMidTurn();
            const Cell cell = someGroup();
            // The model has to copy the board after any interruption and before the tap.
            Model model(board());
            const int popped = model.erase(cell.column, 9 - cell.row, board().getBoxFlag(cell));
            const std::vector<int> left = model.settle();
            score += 5 * popped * popped;
            tap(cell);
            finishTurn();
            if (game.dialog().empty()) {
                EXPECT_EQ(board().values(), left);
                expectToShowItsCells(board());
                continue;
            }
            // Three cells left give 1000 - 300 = 700, and ten or more give nothing.
            const int leftOver = 100 - int(std::ranges::count(left, kEmptyCell));
            score += std::max(1000 - 100 * leftOver, 0);
            total += score;
            return score >= target || leftOver == 0;
        }
        return false;
    }
};

TEST_F(LongStarPop, ABotPlaysAHundredGamesThroughPausesAndLosesNoCellOrPoint) {
    open("");
    for (int round = 0; round < 100; ++round) {
        // The total runs on through all levels of one game and starts again with the next.
        int total = 0;
        for (bool won = true; won;) {
            passStartDialog();
            won = playLevel(total);
            ASSERT_FALSE(HasFailure());
            ASSERT_EQ(screen().getScore(), total);
        }
        ASSERT_EQ(game.dialog(), kGameOverDialog);
        game.tap("restart");
    }
}

}  // namespace
}  // namespace quorrix::test
