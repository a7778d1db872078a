/*
 * Plays the merge game on square and hexagonal lattices through its real screen and checks board,
 * points, gold, sounds and endings. Most tests draw a board and a piece, turn both into a saved
 * text with textOf, let start load it, then drop the piece and wait for the turn to finish. The
 * long test lets a bot pick random places and compares the screen after each move with a second
 * implementation of the rules on plain values. The fixture's Harness holds the game's state, so
 * start has to run before the screen is used.
 */
#include <gmock/gmock.h>

#include "games/common/SavedText.h"
#include "games/grid/Playing.h"
#include "games/grid/merge/MergeScreen.h"
#include "support/BoardText.h"
#include "support/SoundLog.h"

namespace quorrix::test {
namespace {

constexpr GameType kSquares = GameType::DragBlockMix;
constexpr GameType kHexagons = GameType::SixDragBlockMix;
const SquareLattice kMatrix(4, 4);

/// Only (0, 0) and (1, 0) are free, and no two equal numbers touch.
constexpr char kCrowded[] = "..3434 434343 343434 434343 343434 434343";

const Lattice& latticeOf(GameType type) {
    static const SquareLattice squares(6, 6);
    static const HexLattice hexagons;
    return type == kSquares ? static_cast<const Lattice&>(squares) : hexagons;
}

// Builds the text that start puts into the save: the board's cells, a bar, the piece's kind and
// values, a bar and a score of 0. The default kind serves pieces of one cell as well as of two.
std::string textOf(GameType type, std::string_view board, std::string_view piece, int kind = kPairKind) {
    return concat(SavedText::terminated(valuesOfDrawing(latticeOf(type), board)), '|', kind, ',',
                  SavedText::terminated(valuesOfDrawing(kMatrix, piece)), "|0");
}

class MergeGame : public testing::Test {
protected:
    void start(GameType type, const std::string& text) {
        game.restart(Save().game(type, text));
        game.open(type);
        finishTurn();
    }
    MergeScreen& screen() { return *game.page<MergeScreen>(); }
    void drop(Cell place) { test::drop(game, "btn_1", *screen().getBlock(), screen().getBoard(), place); }
    // Accepts a pause too, since a turn that ends the game stops behind a dialog. If the wait
    // fails, the assertion leaves only this helper and the calling test runs on.
    void finishTurn() {
        ASSERT_TRUE(game.waitUntil([&] { return screen().isSettled() || screen().isPaused(); }));
    }
    void tapToTurn() {
        game.tap("scene_parent");
        finishTurn();
    }
    void expectBoard(std::string_view drawing) {
        EXPECT_EQ(drawingOf(screen().getBoard()), tidyDrawing(screen().getBoard().lattice(), drawing));
    }
    void expectPiece(std::string_view drawing) {
        EXPECT_EQ(drawingOf(kMatrix, screen().getBlock()->values()), tidyDrawing(kMatrix, drawing));
    }
    void expectTheBoardToShowItsCells() {
        const Board& board = screen().getBoard();
        board.enumerateAllBox([&](Cell cell, int value) {
            EXPECT_EQ(board.getBoxNode(cell)->isVisible(), value > 0);
            EXPECT_EQ(board.getBoxNode(cell)->getPosition(), board.convertGridToPosition(cell));
        });
    }

    Harness game;
};

// A move scores one point for each placed cell, and each merge scores its cell count times its
// step in the chain. In the long chain three 2s give 3, three 3s give 6 and three 4s give 9, which
// with the placed cell makes 19. A burst pays one gold and clears its neighbours as well: the
// nines take the 1s and the 2 around (2, 0) but leave the 5 two rows below.
TEST_F(MergeGame, OneMove) {
    const struct {
        const char* what;
        GameType type;
        const char* before;
        const char* piece;
        Cell place;
        const char* after;
        int points;
        int gold;
    } moves[] = {
        {"two do not merge", kSquares, "2.....", "2", {1, 0}, "22....", 1, 0},
        {"nor across a corner", kSquares, "2.2...", "2", {1, 1}, "2.2... .2....", 1, 0},
        {"an occupied cell refuses", kSquares, "2.....", "1", {0, 0}, "2.....", 0, 0},
        {"three merge onto the placed one", kSquares, "22....", "2", {2, 0}, "..3...", 1 + 3, 0},
        {"a chain counts double, then triple",
         kSquares,
         "22.33. ..4... ..4...",
         "2",
         {2, 0},
         "..5...",
         1 + 3 + 6 + 9,
         0},
        {"an equal pair merges once, onto its first cell", kSquares, "...1..", "11", {1, 0}, ".2....", 2 + 3, 0},
        {"both cells of a pair merge", kSquares, "11..22", "12", {2, 0}, "..23..", 2 + 6, 0},
        {"nines burst", kSquares, "99.1.4 .121.. ..5...", "9", {2, 0}, ".....4 ...... ..5...", 1 + 3, 1},
        {"hexagons touch six ways", kHexagons, "1... ..... ..1...", "1", {1, 1}, ".... .2...", 1 + 3, 0},
        {"but not across the other diagonal", kHexagons, "..1. ..... 1.....", "1", {1, 1}, "..1. .1... 1.....", 1, 0},
        {"sixes make a seven", kHexagons, "66..", "6", {2, 0}, "..7.", 1 + 3, 0},
        {"sevens burst", kHexagons, "77.1 .2345", "7", {2, 0}, ".... .2..5", 1 + 3, 1},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.what);
        start(move.type, textOf(move.type, move.before, move.piece));
        drop(move.place);
        game.wait(1.5f);
        expectBoard(move.after);
        expectTheBoardToShowItsCells();
        EXPECT_EQ(game.text("score"), toText(move.points));
        EXPECT_EQ(game.text("anim_coins.lab_gold"), toText(100 + move.gold));
        EXPECT_TRUE(screen().getBlock());
    }
}

TEST_F(MergeGame, EachMergeOfAChainIsHeard) {
    SoundLog sounds;
    start(kSquares, textOf(kSquares, "88.99.", "8"));
    sounds.take();
    drop({2, 0});
    finishTurn();
    EXPECT_THAT(sounds.take(), testing::ElementsAre("take.mp3", "place.mp3", "block_mix.mp3", "clear7.mp3"));
}

TEST_F(MergeGame, ATapTurnsThePiece) {
    start(kSquares, textOf(kSquares, "", ".... .... 1... 23..", kCornerKind));
    tapToTurn();
    expectPiece("21.. 3...");

    start(kSquares, textOf(kSquares, "", "12.."));
    tapToTurn();
    expectPiece(".... .... .... ..21");
    // The first of these taps is not waited for, yet both must count: two half turns bring the
    // pair back to this drawing, while a lost tap would leave 12 in the top row.
    game.tap("scene_parent");
    tapToTurn();
    expectPiece(".... .... .... ..21");

    start(kHexagons, textOf(kHexagons, "", "123.", kLineKind));
    tapToTurn();
    expectPiece("321.");
    tapToTurn();
    expectPiece("123.");
}

TEST_F(MergeGame, NoTouchOrPauseInMidMergeLosesItsResult) {
    // Each pass interrupts the chain one frame later. The result must not depend on it: 1 for the
    // placed cell, 3 for the 2s and 3 times 2 for the 3s make 10.
    for (int frames = 0; frames < 32; ++frames) {
        for (const bool leaves : {false, true}) {
            SCOPED_TRACE(concat(frames, leaves ? " frames, then leaving" : " frames, then a swipe"));
            start(kSquares, textOf(kSquares, "22.33.", "2"));
            drop({2, 0});
            game.step(frames);
            leaves ? leaveAndReturn(game, kSquares) : game.drag(Vec2(100, 300), Vec2(200, 300), 1);
            finishTurn();
            expectBoard("..4...");
            expectTheBoardToShowItsCells();
            EXPECT_EQ(screen().getScore(), 10);
            EXPECT_TRUE(screen().getBlock());
        }
    }
}

TEST_F(MergeGame, ClosingTheWindowUnderADialogKeepsTheMerge) {
    start(kSquares, textOf(kSquares, "22.33.", "2"));
    drop({2, 0});
    game.press(game.centerOf("anim_coins.btn_gold"));
    game.release();
    ASSERT_EQ(game.dialog(), "dlg_gold.jxe");
    game.closeWindow();
    // This restart gets no new Save, so the merged board and its 10 points have to come from what
    // was stored by the time the window closed.
    game.restart();
    game.open(kSquares);
    expectBoard("..4...");
    EXPECT_EQ(screen().getScore(), 10);
}

TEST_F(MergeGame, APieceThatDoesNotFitEndsTheGameOnceAfterASecond) {
    start(kSquares, textOf(kSquares, kCrowded, "1... 2..."));
    game.back();
    // This wait is longer than the second before the end, so a countdown that ran on during the
    // pause would finish here.
    game.wait(2);
    game.tap("back");
    game.wait(3);
    EXPECT_EQ(game.dialog(), kGameOverDialog);
    game.tap("restart");
    game.wait(2);
    EXPECT_EQ(game.dialog(), "");
}

TEST_F(MergeGame, ARestartOrAPlacementCancelsTheEnd) {
    start(kSquares, textOf(kSquares, kCrowded, "1... 2..."));
    game.back();
    game.tap("restart");
    game.wait(2);
    EXPECT_EQ(game.dialog(), "");

    start(kSquares, textOf(kSquares, "..3434 .13343 343434 434343 343434 434343", "33.. .3..", kCornerKind));
    game.tap("scene_parent");
    game.tap("scene_parent");
    game.tap("scene_parent");
    finishTurn();
    // Three quarter turns leave the corner at (0, 2), (1, 2) and (0, 3) of its matrix. From row -2
    // it covers exactly the three free cells (0, 0), (1, 0) and (0, 1).
    drop({0, -2});
    game.wait(2);
    EXPECT_EQ(game.dialog(), "");
}

TEST_F(MergeGame, AFullBoardEndsAtOnceAndAReviveOpensItsMiddle) {
    start(kSquares, textOf(kSquares, kCrowded, "12.."));
    game.java().videoPrepared = true;
    drop({0, 0});
    finishTurn();
    game.tap("relife");
    expectBoard("123434 434343 34...4 43...3 34...4 434343");
    EXPECT_FALSE(screen().isPaused());
}

TEST_F(MergeGame, ASavedTextIsCheckedWhole) {
    const std::string cells = SavedText::terminated(valuesOfDrawing(latticeOf(kHexagons), "7"));
    start(kHexagons, cells + "|-1,|42");
    expectBoard("7");
    EXPECT_EQ(screen().getScore(), 42);
    EXPECT_TRUE(screen().getBlock());

    // One flaw, such as a missing score, an 8 on hexagons or a corner piece of one cell, must
    // discard the whole text. The board stays empty even where its own cells were valid.
    for (const std::string& text :
         {cells + "|-1,", cells + "|4,1,1,|42", textOf(kHexagons, "8", "1"), textOf(kHexagons, "7", ""),
          textOf(kHexagons, "7", "1212"), textOf(kHexagons, "7", "8"), textOf(kHexagons, "7", "1", kCornerKind)}) {
        SCOPED_TRACE(text);
        start(kHexagons, text);
        expectBoard("");
    }
}

class LongMergeGame : public MergeGame, public testing::WithParamInterface<GameType> {
protected:
    /// The rules once more, on plain values: returns the points.
    static int play(CellMap& cells, const Piece& piece, const Lattice& lattice) {
        // Holds the placed cells that may still merge, with the numbers they have grown to. A
        // round tests them all against the old numbers and raises them only afterwards, so two
        // merges in one round share a multiplier.
        CellMap pending;
        for (const auto& [cell, number] : piece.coveredCells()) cells[cell] = pending[cell] = number;
        int points = int(pending.size());
        for (int multiplier = 1; !pending.empty(); ++multiplier) {
            std::erase_if(pending, [&](const auto& entry) {
                // When the other cell of an equal pair has already taken this one into its group,
                // it is gone from the map. groupOf then returns it alone, and it drops out.
                const std::vector<Cell> group = groupOf(entry.first, cells, lattice);
                if (group.size() < 3) return true;
                for (const Cell cell : group) cells.erase(cell);
                points += multiplier * int(group.size());
                return false;
            });
            for (auto& [cell, number] : pending) cells[cell] = ++number;
        }
        return points;
    }

    // Spreads from the start over touching equal numbers. The vector is result and queue at once,
    // so the loop goes by index: push_back may move the elements and invalidate iterators.
    static std::vector<Cell> groupOf(Cell start, const CellMap& cells, const Lattice& lattice) {
        std::vector<Cell> group{start};
        for (size_t i = 0; i < group.size() && cells.contains(start); ++i) {
            for (const Cell side : lattice.sides()) {
                const Cell next = group[i] + side;
                const bool equal = cells.contains(next) && cells.at(next) == cells.at(start);
                if (equal && std::ranges::find(group, next) == group.end()) group.push_back(next);
            }
        }
        return group;
    }
};

// Random play never reaches the top number, so the model leaves bursts to the table above.
TEST_P(LongMergeGame, ABotPlaysAHundredGamesThroughPausesAndLosesNoCellOrPoint) {
    const GameType type = GetParam();
    start(type, "");
    for (int round = 0; round < 100; ++round) {
        int score = 0;
        CellMap cells;
        while (const auto place = somePlaceFor(*screen().getBlock(), screen().getBoard())) {
            ASSERT_EQ(game.dialog(), "");
            // somePlaceFor leaves the piece at the last place it tried, so it must be set on the
            // chosen one before the model reads its cells. The model runs before the drop, while
            // this piece is still the current one.
            screen().getBlock()->setXY(*place);
            score += play(cells, *screen().getBlock(), latticeOf(type));
            drop(*place);
            perhapsInterrupt(game, type);
            finishTurn();
            ASSERT_EQ(screen().getScore(), score);
            screen().getBoard().enumerateAllBox(
                [&](Cell cell, int value) { ASSERT_EQ(std::max(value, 0), cells.contains(cell) ? cells[cell] : 0); });
        }
        // The bot never turns a piece, so the game has to end once the piece fits nowhere as it
        // lies.
        ASSERT_TRUE(game.waitUntil([&] { return game.dialog() == kGameOverDialog; }));
        game.tap("restart");
    }
}

INSTANTIATE_TEST_SUITE_P(Both, LongMergeGame, testing::Values(kSquares, kHexagons));

}  // namespace
}  // namespace quorrix::test
