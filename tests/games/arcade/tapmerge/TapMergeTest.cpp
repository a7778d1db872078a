/*
 * Plays the merging game through its window: prepare() lays out a board and the single in hand,
 * tap() touches a cell, finishTurn() waits for the turn, and expectBoard() compares values and
 * nodes. Boards are drawn row by row with dots for empty cells, and rows left out at the end are
 * empty. The first cell is the store, which keeps one single for later and takes no part in
 * merges. As prepare() plays no turn, matching neighbours it lays out stay unmerged until a tap.
 */
#include <gmock/gmock.h>

#include "data/GVDataManager.h"
#include "data/UserDataManager.h"
#include "engine/base/Text.h"
#include "games/arcade/tapmerge/SLTWindow.h"
#include "support/BoardText.h"
#include "support/Playing.h"

namespace quorrix::test {
namespace {

// Outside the store 1 and 2 alternate like a chessboard, so no neighbours match, and a 4 placed in
// the gap fills the board without a merge.
constexpr char kAllButTheLastCell[] = "312121 121212 212121 121212 212121 12121.";

class TapMerge : public testing::Test {
protected:
    explicit TapMerge(Device device = {}) : game({}, std::move(device)) { open(); }

    void open() {
        SLTWindow::getInstance()->showWindow();
        game.step();
    }
    SLTWindow& screen() { return *game.page<SLTWindow>(); }
    SLTMap& board() { return screen().getBoard(); }
    int nextLevel() { return screen().getBlock()->type(); }
    void prepare(std::string_view drawing, int level) {
        board().setValues(valuesOfDrawing(board().lattice(), drawing));
        board().getNode();
        screen().getBlock()->setType(level);
        screen().getBlock()->getNode();
    }
    void tap(Cell cell) { game.tap(board().getNode()->convertToWorldSpace(board().convertGridToPosition(cell))); }
    void finishTurn() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(game.waitUntil([&] { return screen().isWaitingForTap(); }));
        game.wait(0.15f);
    }
    void expectBoard(std::string_view drawing) {
        EXPECT_EQ(drawingOf(board()), tidyDrawing(board().lattice(), drawing));
        // An empty cell's node must be hidden, and each node must rest exactly on its cell, so a
        // slide left unfinished fails here.
        board().enumerateAllBox([&](Cell cell, int level) {
            EXPECT_EQ(board().getBoxNode(cell)->isVisible(), level != kEmptyCell);
            EXPECT_EQ(board().getBoxNode(cell)->getPosition(), board().convertGridToPosition(cell));
        });
    }

    Harness game;
};

TEST_F(TapMerge, OneTap) {
    const struct {
        const char* what;
        const char* before;
        int level;
        Cell cell;
        const char* after;
    } taps[] = {
        {"a single is placed", "", 3, {2, 0}, "..3..."},
        {"two do not merge", "..1...", 1, {3, 0}, "..11.."},
        {"nor do corners", "..1.1.", 1, {3, 1}, "..1.1. ...1.."},
        {"three merge on the tapped cell", "..22..", 2, {4, 0}, "....3."},
        {"so do five", "..1.11 ...1..", 1, {3, 0}, "...2.."},
        {"a merge chains", ".22.33", 2, {3, 0}, "...4.."},
        {"sevens vanish", "..77..", 7, {4, 0}, ""},
        {"the store does not count", "11....", 1, {2, 0}, "111..."},
        {"nor does it connect", "1.1... 1.....", 1, {1, 0}, "111... 1....."},
        {"an occupied cell stays", "..4...", 1, {2, 0}, "..4..."},
        {"beyond the board nothing is placed", "..4...", 1, {2, 6}, "..4..."},
    };
    // In the chain, 2s in columns 1 to 3 become a 3 in column 3, which joins the 3s in columns 4
    // and 5 as a 4. In the second store case a link through (0, 0) would make a group of four;
    // without it the tapped 1 has one partner, too few to merge.
    for (const auto& row : taps) {
        SCOPED_TRACE(row.what);
        prepare(row.before, row.level);
        const Ptr<SLTBLOCK> single = screen().getBlock();
        tap(row.cell);
        finishTurn();
        expectBoard(row.after);
        // A new single comes even after a refused tap.
        EXPECT_NE(screen().getBlock(), single.get());
        EXPECT_EQ(game.text("score"), "0");
    }
}

TEST_F(TapMerge, TheStoreTakesASingleAndThenSwaps) {
    prepare("", 7);
    tap(SLTMap::kStore);
    expectBoard("7.....");
    const int drawn = nextLevel();
    // A second 7 would make the swap below invisible.
    ASSERT_NE(drawn, 7);
    tap(SLTMap::kStore);
    expectBoard(toText(drawn));
    EXPECT_EQ(nextLevel(), 7);
    EXPECT_LT(glm::distance(screen().getBlock()->getNode()->convertToWorldSpace({0, 0}), game.centerOf("btn_1")), 0.5f);
}

TEST_F(TapMerge, AMergeWaitsOutAPauseAndDoesNotOutliveItsGame) {
    const auto pauseInMidSlide = [&] {
        prepare("..22..", 2);
        tap({4, 0});
        game.tap("pause");
    };
    pauseInMidSlide();
    game.tap("sound");
    game.wait(1);
    // The tapped cell still holds its 2: nothing has merged during the pause.
    EXPECT_EQ(board().getBoxFlag({4, 0}), 2);
    game.back();
    finishTurn();
    expectBoard("....3.");

    prepare("..22..", 2);
    tap({4, 0});
    // A slide begun on the old board must not put its 3 into the new one.
    screen().runGame();
    game.wait(1);
    expectBoard("");

    pauseInMidSlide();
    game.tap("exit");
    open();
    prepare("..55..", 5);
    tap({4, 0});
    finishTurn();
    expectBoard("....6.");
}

TEST_F(TapMerge, MusicStepsThroughTheTracksAndThenFallsSilent) {
    game.back();
    EXPECT_EQ(game.dialog(), "");
    game.tap("pause");
    std::vector<int> tracks;
    for (int press = 0; press < 5; ++press) {
        game.tap("music");
        // From track 1 the presses reach 2, 3 and 4, then silence, recorded as 0, and the fifth
        // returns to 1.
        tracks.push_back(GVDataManager::sharedManager()->isMusicOn() ? UserDataManager::getInstance()->getMusicIndex()
                                                                     : 0);
    }
    EXPECT_THAT(tracks, testing::ElementsAre(2, 3, 4, 0, 1));
    EXPECT_TRUE(screen().isPaused());
}

TEST_F(TapMerge, IsPlayedToItsEndAndAgain) {
    int taps = 0;
    for (; game.dialog().empty(); ++taps) {
        ASSERT_LT(taps, 1000);
        const std::vector<Cell> empty = board().emptyCells();
        // With only the store filled last, it takes one more tap to end the turn.
        tap(empty.empty() ? Cell{1, 1} : empty[whim().between(0, int(empty.size()) - 1)]);
        finishTurn();
    }
    EXPECT_GT(taps, 36);
    EXPECT_THAT(board().emptyCells(), testing::IsEmpty());
    EXPECT_EQ(game.dialog(), kGameOverDialog);
    game.settle();
    game.picture("tap-merge-over");
    game.tap("restart");
    expectBoard("");

    prepare(kAllButTheLastCell, 4);
    tap({1, 1});
    finishTurn();
    EXPECT_EQ(game.dialog(), "");
    // The refused tap changed the single, so the 4 is set again; a 1 would merge with the two 1s
    // beside the last cell.
    prepare(kAllButTheLastCell, 4);
    tap({5, 5});
    finishTurn();
    game.back();
    EXPECT_EQ(game.page<SLTWindow>(), nullptr);
    EXPECT_EQ(game.gold(), 100);
}

class TapMergeLayout : public TapMerge, public testing::WithParamInterface<Device> {
protected:
    // GetParam() is static and set before the fixture is built, so it can be passed on before
    // WithParamInterface is constructed.
    TapMergeLayout() : TapMerge(GetParam()) {}
};

TEST_P(TapMergeLayout, DrawsWithinItsBudget) {
    prepare(GetParam().language == "en" ? "..1... ..21.. .3.4.. 1.52.1 276.31 1.2..2" : kAllButTheLastCell, 2);
    game.step();
    EXPECT_LE(game.picture("tap-merge-" + GetParam().language).drawCalls(), 16);
}

INSTANTIATE_TEST_SUITE_P(Phones, TapMergeLayout,
                         testing::Values(Device{}, Device{"pt", {375, 812}}, Device{"zh-Hans", {500, 667}}));

}  // namespace
}  // namespace quorrix::test
