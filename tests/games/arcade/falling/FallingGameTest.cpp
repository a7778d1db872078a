/*
 * Plays the falling block game through its window, by finger strokes and by buttons, and compares
 * the well with small drawings. start() writes a saved well, restarts the app and opens the game,
 * so a test can begin with any stack, piece, score and elapsed time. After a drop finishTurn()
 * waits until the next piece is there or the game is paused, because there is no piece while rows
 * clear. Further tests cover layouts on several screens, and the last one checks a hundred games
 * against a second version of the rules.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

#include "engine/base/Text.h"
#include "engine/text/Label.h"
#include "games/arcade/falling/TetrisWindow.h"
#include "support/BoardText.h"
#include "support/Playing.h"
#include "support/SoundLog.h"

namespace quorrix::test {
namespace {

constexpr GameType kFalling = GameType::Tetris;

// Piece types; the comments say where their cells start out in the matrix.
constexpr int kL = 1;       // (1, 0) to (1, 2), and (2, 2)
constexpr int kI = 3;       // (2, 0) to (2, 3)
constexpr int kT = 4;       // (1, 0), and (0, 1) to (2, 1)
constexpr int kSquare = 5;  // (0, 0) to (1, 1)

// Shared by the helpers that read a drawing and the one that prints it, so both use the same
// shape.
const SquareLattice kWell(TMap::kColumns, TMap::kRows);

/// The drawing is of the well's lowest rows.
std::vector<int> cellsOf(std::string_view drawing) {
    const auto marks = std::ranges::count_if(drawing, [](unsigned char c) { return !std::isspace(c); });
    // Fills up with dots from the front, so the drawing ends at the floor: for one row of ten
    // marks in a well of 200 cells that is 190 dots. Blanks are not counted, as they only separate
    // rows.
    return valuesOfDrawing(kWell, concat(std::string(kWell.cells().size() - marks, '.'), drawing));
}

// Each row is followed by a blank, so that another row can be appended directly.
std::string rows(int count, std::string_view row) { return count == 0 ? "" : concat(row, ' ', rows(count - 1, row)); }

std::string textOf(std::string_view drawing, int type, Cell place, int score = 0, float elapsed = 0) {
    // The level is worked out from the score, so the two cannot disagree in a test's save.
    return falling::SavedWell{
        cellsOf(drawing), type, place, score, {.level = falling::levelOfScore(score), .elapsed = elapsed}}
        .text();
}

class FallingGame : public testing::Test {
protected:
    explicit FallingGame(Device device = {}) : game({}, std::move(device)) {}

    void start(const std::string& text) {
        game.restart(Save().game(kFalling, text));
        game.open(kFalling);
        game.step(2);
    }
    TetrisWindow& screen() { return *game.page<TetrisWindow>(); }
    TBlock& block() { return *screen().getBlock(); }
    void finishTurn() {
        ASSERT_TRUE(game.waitUntil([&] { return screen().getBlock() || screen().isPaused(); }));
    }
    void expectWell(std::string_view drawing) {
        EXPECT_EQ(drawingOf(screen().getWell()), drawingOf(kWell, cellsOf(drawing)));
    }
    void swipe(Vec2 stroke) { game.drag(game.centerOf("grid"), game.centerOf("grid") + stroke, 1); }

    /// By finger: 'l' and 'r' drag one column, 't' taps and 'd' swipes down. In capitals, by the buttons.
    void play(std::string_view moves) {
        const std::map<char, Vec2> strokes{{'l', {-40, 0}}, {'r', {40, 0}}, {'t', {0, 0}}, {'d', {0, -60}}};
        const std::map<char, const char*> buttons{
            {'L', "btn_left"}, {'R', "btn_right"}, {'T', "btn_rotate"}, {'D', "btn_down"}};
        for (const char move : moves) std::islower(move) ? swipe(strokes.at(move)) : game.tap(buttons.at(move));
    }

    Harness game;
};

// A drop earns a point for each row fallen, and n cleared rows earn 10 * n * n. The square dropped
// from row 6 to 18 gets 12, plus 10 for its row; four rows get 160. Near a wall a turn may push
// the piece back in: the bar at column 7 would reach column 10 and moves to 6, the one at -2 moves
// to 0. If the pushed piece hits a settled cell, it stays as it was.
TEST_F(FallingGame, OnePiece) {
    const struct {
        const char* what;
        std::string before;
        int type;
        Cell place;
        const char* moves;
        std::string after;
        int points;
    } turns[] = {
        {"a drop scores its rows", "", kSquare, {3, 0}, "d", "...55..... ...55.....", 18},
        {"the finger moves and turns", "", kL, {3, 0}, "lltd", "..111..... ..1.......", 17},
        {"so do the buttons", "", kL, {3, 0}, "RRLTTD", ".....11... ......1... ......1...", 17},
        {"a wall stops a move", "", kSquare, {7, 18}, "rrrd", "........55 ........55", 0},
        {"so does a settled cell", "2.........", kSquare, {2, 18}, "lld", ".55....... 255.......", 0},
        {"the right wall kicks by one", "", kI, {7, 10}, "td", "......3333", 8},
        {"the left wall by two", "", kI, {-2, 10}, "td", "3333......", 8},
        {"a kick onto a settled cell undoes the turn",
         rows(3, "...2......"),
         kI,
         {-2, 16},
         "td",
         "3......... " + rows(3, "3..2......"),
         0},
        {"the floor does not kick", "", kT, {0, 18}, "td", ".4........ 444.......", 0},
        {"one row", "1......... 22222222..", kSquare, {8, 6}, "d", "1.......55", 12 + 10},
        {"two rows", rows(2, "22222222.."), kSquare, {8, 18}, "d", "", 40},
        {"two rows with one between",
         "111111111. 22222222.. 444444444.",
         kI,
         {7, 16},
         "d",
         ".........3 22222222.3",
         40},
        {"three rows", rows(3, "222222222."), kI, {7, 16}, "d", ".........3", 90},
        {"four rows", "6......... " + rows(4, "222222222."), kI, {7, 0}, "D", "6.........", 16 + 160},
        {"a full row saves a well that reaches the top",
         "1111111..1 " + rows(1, "1........1") + rows(18, "1......111"),
         kSquare,
         {7, 0},
         "d",
         "1......551 " + rows(18, "1......111"),
         10},
    };
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.what);
        start(textOf(turn.before, turn.type, turn.place));
        play(turn.moves);
        finishTurn();
        expectWell(turn.after);
        EXPECT_EQ(game.dialog(), "");
        EXPECT_EQ(game.text("score"), toText(turn.points));
        EXPECT_EQ(game.text("best_score"), toText(turn.points));
        // Gold is paid at a game's end, and none of these turns ends one.
        EXPECT_EQ(game.gold(), 100);
    }
}

TEST_F(FallingGame, AStrokeIsADragATapOrADrop) {
    // Strokes point up for positive y. 80 sideways moves two columns, 35 is too little for one,
    // and a short stroke of about 25 still turns the piece. {33, -32} is too long for a turn and
    // does nothing, while the steeper {30, -40} drops. Upwards nothing happens.
    const struct {
        Vec2 stroke;
        int column;
        int turns;
        bool drops;
    } strokes[] = {{{80, 0}, 5, 0, false},   {{-35, 0}, 3, 0, false}, {{5, -25}, 3, 1, false},
                   {{33, -32}, 3, 0, false}, {{0, 60}, 3, 0, false},  {{30, -40}, 3, 0, true}};
    for (const auto& [stroke, column, turns, drops] : strokes) {
        SCOPED_TRACE(concat(stroke.x, ", ", stroke.y));
        start(textOf("", kL, {3, 0}));
        // Holds on to the piece, because after a drop the screen may have none or already the next
        // one.
        const Ptr<TBlock> piece = screen().getBlock();
        swipe(stroke);
        EXPECT_EQ(piece->x(), column);
        EXPECT_EQ(piece->getRotateIndex(), turns);
        EXPECT_EQ(piece->y() > 0, drops);
    }
}

TEST_F(FallingGame, ATouchBelongsToOneFingerAndOnePiece) {
    start(textOf("", kL, {3, 17}));
    const Vec2 middle = game.centerOf("grid");
    game.press(middle);
    game.press(middle + Vec2(20, 20), 1);
    game.release(1);
    EXPECT_EQ(block().getRotateIndex(), 0);

    // The piece lay on the floor, so within this time it settles and the next one appears. The
    // first finger is still down and must not turn the new piece when it lifts.
    game.wait(1.2f);
    game.release();
    EXPECT_EQ(block().place(), (Cell{3, 0}));
    EXPECT_EQ(block().getRotateIndex(), 0);

    // Neither a cancelled touch nor one above the well keeps the next finger out.
    game.press(middle);
    game.cancel();
    game.press(game.centerOf("score"));
    game.press(middle, 1);
    game.release(1);
    EXPECT_EQ(block().getRotateIndex(), 1);
}

TEST_F(FallingGame, TheGhostShowsWhereThePieceLandsAndTheCardWhatComesNext) {
    start(textOf(rows(2, "22........"), kT, {3, 0}));
    play("tlll");
    // A copy of the cells, since the ghost belongs to this piece and the check comes after the
    // next one has arrived.
    Piece::Cells landing = screen().getGhostBlock()->coveredCells();
    const auto& queue = game.find("quene_parent")->getChildren();
    ASSERT_EQ(queue.size(), 1u);
    const Node* next = queue.front();

    play("d");
    finishTurn();
    for (const auto& [cell, value] : landing) EXPECT_EQ(screen().getWell().getBoxFlag(cell), kT);
    // The very node that was shown on the card becomes the falling piece, and the card gets a new
    // one.
    EXPECT_EQ(block().getNode(), next);
    EXPECT_EQ(next->getParent(), screen().getWell().getNode());
    EXPECT_EQ(queue.size(), 1u);
}

TEST_F(FallingGame, PiecesFallFasterAfterAMinute) {
    // The game is 55 seconds old. The first 4.5 seconds stay under the minute and bring four rows,
    // the next 4.5 pass it and bring six.
    start(textOf("", kSquare, {3, 0}, 0, 55));
    game.wait(4.5f);
    EXPECT_EQ(block().y(), 4);
    EXPECT_EQ(game.text("speed"), "1");
    game.wait(4.5f);
    EXPECT_EQ(block().y(), 10);
    EXPECT_EQ(game.text("speed"), "2");
}

TEST_F(FallingGame, AClearRaisesTheLevelAndCountsItsRows) {
    start(textOf(rows(2, "22222222.."), kSquare, {8, 6}, 280));
    // The drop adds 12 and the two rows 40, so the score goes from 280 to 332 and into level 2.
    // Here label_time shows the number of cleared rows.
    play("d");
    EXPECT_EQ(game.text("level"), "2");
    EXPECT_EQ(game.text("label_time"), "2");
    game.wait(0.38f);
    EXPECT_LE(game.picture("falling-clear").drawCalls(), 16);
}

TEST_F(FallingGame, MovesSoundButABlockedDragIsSilent) {
    const struct {
        const char* move;
        SoundLog::Sounds heard;
    } moves[] = {
        {"r", {"take.mp3", "move.mp3"}},
        {"r", {"take.mp3"}},
        {"R", {"click.mp3", "move.mp3"}},
        {"t", {"take.mp3", "rotate.mp3"}},
        {"d", {"take.mp3", "fast_down.mp3", "combo_2.mp3", "level_up.mp3", "clean.mp3", "clean.mp3"}},
    };
    SoundLog sounds;
    // From column 7 the first drag reaches the wall, so the second is blocked and only the touch
    // is heard. The button is blocked there too but still makes its move sound. The drop then
    // clears two rows, with one clean sound for each.
    start(textOf(rows(2, "22222222.."), kSquare, {7, 0}, 270));
    sounds.take();
    for (const auto& [move, heard] : moves) {
        play(move);
        game.wait(0.6f);
        EXPECT_EQ(sounds.take(), heard) << move;
    }
}

TEST_F(FallingGame, NothingFallsUnderTheGuideOrThePauseDialog) {
    game.restart(Save().guideUnseen(kFalling));
    game.open(kFalling);
    game.wait(5);
    EXPECT_EQ(game.dialog(), "dlg_guide_0.jxe");
    game.picture("falling-guide");
    EXPECT_EQ(block().y(), 0);
    game.tap("ok");

    game.tap("pause");
    const int row = block().y();
    game.tap("sound");
    game.wait(5);
    EXPECT_EQ(block().y(), row);
    game.back();
    // Just over the second that a row takes at the first speed, so the piece must have fallen by
    // at least one.
    game.wait(1.1f);
    EXPECT_GT(block().y(), row);
}

TEST_F(FallingGame, APauseSavesTheGameAndRestartForgetsIt) {
    start(textOf("1234567...", kT, {5, 7}, 450, 125));
    game.back();
    // After the cells come type and place, then level, speed and score. Speed 3 belongs to 125
    // seconds, as it rises once a minute. The fraction of the elapsed time is left open because a
    // few frames pass before the pause.
    EXPECT_THAT(savedText(kFalling),
                testing::MatchesRegex(R"(0{190}1234567000\|4,5,7\|2,3,450,0,30\.0{6},125\.[0-9]{6},0)"));
    // Without an argument the saved data stays, so this is a plain new start of the app.
    game.restart();
    game.open(kFalling);
    expectWell("1234567...");
    EXPECT_EQ(block().place(), (Cell{5, 7}));

    game.back();
    game.tap("restart");
    EXPECT_EQ(savedText(kFalling), "");
    EXPECT_EQ(game.text("score"), "0");
    EXPECT_EQ(game.text("speed"), "1");
    expectWell("");

    // Seven cells are too few for a well, so the text is dropped and a new game begins.
    start("1234567|4,5,7|2,3,450");
    expectWell("");
    EXPECT_EQ(game.text("score"), "0");
}

TEST_F(FallingGame, APauseOrAClosedWindowAtAnyMomentOfAClearKeepsItsResult) {
    // From the moment of landing to well into the clear, in steps of three frames. Whenever the
    // game is left, the row must be gone and its 10 points counted exactly once.
    for (int frames = 0; frames < 40; frames += 3) {
        for (const bool pauses : {false, true}) {
            SCOPED_TRACE(concat(frames, pauses ? " frames, then a pause" : " frames, then closing"));
            start(textOf("1......... 22222222..", kSquare, {8, 18}));
            play("d");
            game.step(frames);
            pauses ? game.back() : game.closeWindow();
            game.restart();
            game.open(kFalling);
            expectWell("1.......55");
            EXPECT_EQ(game.text("score"), "10");
        }
    }
}

TEST_F(FallingGame, ClosingTheWindowDoesNotLetAPausedGameRunIntoItsEnd) {
    start(textOf(rows(18, "...22....."), kSquare, {3, 0}, 250));
    // The square already rests on the stack, and in about a second it would settle and end the
    // game. A lost game has no save, so a score of 250 afterwards shows that it did not end.
    game.wait(0.9f);
    game.back();
    game.closeWindow();
    game.restart();
    game.open(kFalling);
    EXPECT_EQ(game.text("score"), "250");
}

TEST_F(FallingGame, ARestoredPieceNeverOverlapsSettledCells) {
    // It was saved lying flat, under a roof.
    start(textOf("..22...... .......... 2222222.22", kI, {0, 17}));
    // The save has no rotation. Upright the bar would stand in the roof and below the floor, but
    // after one turn it lies in the free row 18, so the place is kept.
    EXPECT_EQ(block().place(), (Cell{0, 17}));
    EXPECT_EQ(block().getRotateIndex(), 1);

    start(textOf(rows(4, "2222222.22"), kT, {0, 17}));
    // Only column 7 is free here, so no rotation fits at the saved place and the piece starts
    // again at the top.
    EXPECT_EQ(block().place(), (Cell{3, 0}));
    EXPECT_EQ(block().getRotateIndex(), 0);
}

TEST_F(FallingGame, AFullWellEndsTheGameAndPaysItsGold) {
    // The square cannot fall at all, so the score stays 250 and pays 2 gold on top of the 100.
    start(textOf(rows(18, "...22....."), kSquare, {3, 0}, 250));
    play("d");
    EXPECT_EQ(game.dialog(), kGameOverDialog);
    EXPECT_EQ(game.gold(), 102);
    EXPECT_EQ(savedText(kFalling), "");
    game.back();
    EXPECT_EQ(game.page<TetrisWindow>(), nullptr);
}

TEST_F(FallingGame, TheReviveEmptiesTheUpperHalf) {
    start(textOf(rows(8, "...22....1") + rows(10, "6..22..777"), kSquare, {3, 0}));
    game.java().videoPrepared = true;
    play("d");
    game.tap("relife");
    finishTurn();
    // The stack was 18 rows high. The ten lowest stay as they were and do not move.
    expectWell(rows(10, "6..22..777"));
    EXPECT_FALSE(screen().isPaused());
    EXPECT_EQ(game.gold(), 0);
}

TEST_F(FallingGame, TheWellComesToRestAfterShakesThatOverlap) {
    start("");
    const Vec2 rest = game.find("scene_parent")->getPosition();
    // Five drops in a row start a shake before the last one is over. If one took the shaken
    // position for its rest, the well would stay displaced.
    play("DDDDD");
    game.wait(0.5f);
    EXPECT_LT(glm::distance(game.find("scene_parent")->getPosition(), rest), 0.01f);
}

struct Phone {
    const char* name;
    Device device;
    float smallestCell;
};

class FallingLayout : public FallingGame, public testing::WithParamInterface<Phone> {
protected:
    FallingLayout() : FallingGame(GetParam().device) {}

    Rect boxOf(const char* name) {
        // Both corners are converted to world space, so the scale of the parents is part of the
        // size and boxes from different parents can be compared.
        const Node* node = game.find(name);
        const Vec2 low = node->convertToWorldSpace({0, 0});
        const Vec2 size = node->convertToWorldSpace(node->getContentSize().vec()) - low;
        return {low.x, low.y, size.x, size.y};
    }
};

TEST_P(FallingLayout, TheWellTakesTheRoomThatTheRestLeavesIt) {
    start(textOf(rows(2, "55.......3 77....4..3 1772.444.3 1662255.33 116624455."), kL, {3, 4}, 2480, 130));
    const Rect well = boxOf("grid");
    // The well must not be squeezed to make room: each phone states the least width that a cell
    // may have.
    EXPECT_GE(well.size.width / TMap::kColumns, GetParam().smallestCell);
    for (const char* name : {"pause", "score", "level", "best_score", "btn_left", "btn_rotate"}) {
        EXPECT_FALSE(well.intersects(boxOf(name))) << name;
    }
    EXPECT_LE(game.picture(concat("falling-", GetParam().name)).drawCalls(), 16);
}

INSTANTIATE_TEST_SUITE_P(Phones, FallingLayout,
                         testing::Values(Phone{"usual", {}, 26}, Phone{"tall", {"pt", {375, 812}}, 30},
                                         Phone{"wide", {"zh-Hans", {500, 667}}, 26},
                                         Phone{"banner", {.banner = true}, 23}),
                         [](const auto& info) { return info.param.name; });

class LongFallingGame : public FallingGame {
protected:
    using Rows = std::vector<std::array<int, TMap::kColumns>>;

    /// The rules once more, on plain values: settles the piece and returns the points.
    static int settle(Rows& well, const Piece& piece) {
        for (const auto& [cell, occupied] : piece.coveredCells()) well[cell.row][cell.column] = piece.type();
        // The rows that stay keep their order. As many empty ones are put on top, so the well has
        // its full height again; two full rows give 10 * 4 = 40.
        const int full = int(std::erase_if(well, [](const auto& row) { return std::ranges::count(row, 0) == 0; }));
        well.insert(well.begin(), full, {});
        return 10 * full * full;
    }

    /// Slides the piece along the whole well and back to where its ghost lay deepest.
    void aim() {
        for (int turn = whim().between(0, 3); turn > 0; --turn) screen().rotateBlock();
        // Half the width is enough to get from the starting column to the left wall, and moves
        // against the wall change nothing.
        for (int i = 0; i < TMap::kColumns / 2; ++i) screen().moveLeft();
        std::pair deepest{-1, 0};
        for (int i = 0; i < TMap::kColumns; ++i, screen().moveRight()) {
            // Pairs compare by the ghost's row first, so the lowest landing wins, and among equals
            // the column furthest right.
            deepest = std::max(deepest, {screen().getGhostBlock()->y(), block().x()});
        }
        // 37 per column, so three columns to the left are a stroke of -111. The upward part of 40
        // keeps a stroke without any columns from counting as a tap, which would turn the piece.
        swipe({37.f * float(deepest.second - block().x()), 40});
    }
};

TEST_F(LongFallingGame, ABotPlaysAHundredGamesThroughPausesAndLosesNoCellOrPoint) {
    start("");
    int rowsCleared = 0;
    for (int round = 0; round < 100; ++round) {
        Rows well(TMap::kRows);
        for (int score = 0; game.dialog().empty();) {
            aim();
            ASSERT_NE(screen().getBlock(), nullptr);
            // Everything is taken from the ghost before the drop, as it belongs to the piece that
            // is about to settle. The rows between the two are the points of the drop.
            const TBlock& ghost = *screen().getGhostBlock();
            const int points = settle(well, ghost);
            score += ghost.y() - block().y() + points;
            play("d");
            // The interruption comes right after the drop, while the turn may still be running.
            perhapsInterrupt(game, kFalling);
            finishTurn();

            ASSERT_EQ(screen().getScore(), score);
            screen().getWell().enumerateAllBox(
                [&](Cell cell, int value) { ASSERT_EQ(value, well[cell.row][cell.column]); });
            // An ASSERT inside the lambda leaves only the lambda, so the failure has to be looked
            // for here.
            ASSERT_FALSE(HasFailure()) << "in game " << round;
            // The game is lost when a piece settles in the top row and clears nothing; a cleared
            // row lets it go on.
            ASSERT_EQ(game.dialog(), points == 0 && std::ranges::max(well[0]) > 0 ? kGameOverDialog : "");
        }
        rowsCleared += leadingInt(screen().getScene()->getNodeByName<Label>("label_time")->getString());
        game.tap("restart");
    }
    // Makes sure that the bot does clear rows, or the games would say nothing about clearing.
    EXPECT_GT(rowsCleared, 20);
}

}  // namespace
}  // namespace quorrix::test
