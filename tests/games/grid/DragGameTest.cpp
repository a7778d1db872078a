/*
 * Plays the drag game on both its boards, 8 by 8 squares and a hexagon, by carrying pieces from
 * their buttons to cells. Most tests write a position as saved text with textOf(), load it with
 * start(), move with drop() or carry(), and let finishTurn() run the clear and the refill before
 * they look. Pauses, exits and broken drags must neither lose nor repeat a move. At the end a bot
 * plays whole games and compares each move with a second, plain form of the rules.
 */
#include <gmock/gmock.h>

#include "games/common/SavedText.h"
#include "games/grid/Playing.h"
#include "games/grid/drag/DragScreen.h"
#include "support/BoardText.h"
#include "support/SoundLog.h"

namespace quorrix::test {
namespace {

constexpr GameType kSquares = GameType::DragBlock;
constexpr GameType kHexagons = GameType::SixDragBlock;

// Piece types; the comments say where their cells lie in the matrix.
constexpr int kNone = -1;
constexpr int kBigCorner = 7;   // the top row and the left column
constexpr int kDomino = 12;     // (1, 3) and (2, 3)
constexpr int kSquare = 17;     // (1, 2) to (2, 3)
constexpr int kBigSquare = 18;  // (0, 1) to (2, 3)
constexpr int kHexPole = 2;     // (1, 0) to (1, 3)
constexpr int kHexSingle = 12;  // (1, 3)

const Lattice& latticeOf(GameType type) {
    static const SquareLattice squares(8, 8);
    static const HexLattice hexagons;
    // The cast gives both arms of the conditional one type, as the two lattices share only their
    // base.
    return type == kSquares ? static_cast<const Lattice&>(squares) : hexagons;
}

// Cells, the three slots and the score, parted by bars, in the form the game saves. A kNone in
// pieces is an empty slot.
std::string textOf(GameType type, std::string_view board, std::array<int, 3> pieces, int score = 0) {
    return concat(SavedText::terminated(valuesOfDrawing(latticeOf(type), board)), '|', SavedText::joined(pieces), '|',
                  score);
}

class DragGame : public testing::Test {
protected:
    // Loads the text as a saved game under a fixed seed. The wait matters, because a position with
    // no move left ends as soon as it is opened.
    void start(GameType type, const std::string& text, uint64_t seed = 1) {
        game.restart(Save().game(type, text), seed);
        game.open(type);
        finishTurn();
    }
    DragScreen& screen() { return *game.page<DragScreen>(); }
    // Leaves the finger down, so that a test can interrupt the drag; drop() also lets go. The
    // test:: is needed, as the member hides the function of the same name.
    void carry(int slot, Cell place) {
        test::carry(game, concat("btn_", slot + 1), *screen().getBlock(slot), screen().getBoard(), place);
    }
    void drop(int slot, Cell place) {
        test::drop(game, concat("btn_", slot + 1), *screen().getBlock(slot), screen().getBoard(), place);
    }
    void finishTurn() {
        // A paused turn does not go on by itself, so waiting for a settled screen alone would fail
        // under a dialog that pauses the game.
        ASSERT_TRUE(game.waitUntil([&] { return screen().isSettled() || screen().isPaused(); }));
    }
    void expectBoard(std::string_view drawing) {
        const Board& board = screen().getBoard();
        // Only filled or empty is compared: an X matches whatever type of piece filled the cell.
        EXPECT_EQ(drawingOf(board, Detail::Occupancy), tidyDrawing(board.lattice(), drawing, Detail::Occupancy));
    }
    int waitingPieces() { return !!screen().getBlock(0) + !!screen().getBlock(1) + !!screen().getBlock(2); }
    // The slot must hold a piece. The middle of the bounding box is measured, since a piece's
    // cells need not start at the matrix origin.
    bool isOnItsButton(int slot) {
        Piece& piece = *screen().getBlock(slot);
        const Vec2 middle = piece.getNode()->convertToWorldSpace(piece.getBoundBox().center());
        return glm::distance(middle, game.centerOf(concat("btn_", slot + 1))) < 0.5f;
    }

    Harness game;
};

TEST_F(DragGame, OneMove) {
    const struct {
        const char* what;
        GameType type;
        const char* before;
        int piece;
        // Where the matrix origin goes, which may lie off the board: kDomino at {0, -3} covers (1,
        // 0) and (2, 0).
        Cell place;
        const char* after;
        int points;
    } moves[] = {
        {"a piece scores its cells", kSquares, "", kDomino, {0, -3}, ".XX.....", 2},
        {"an occupied cell refuses", kSquares, "..X.....", kDomino, {0, -3}, "..X.....", 0},
        {"so does the edge", kSquares, "", kDomino, {6, -3}, "", 0},
        {"a full row clears", kSquares, "XXXXXX.. X.......", kDomino, {5, -3}, "........ X.......", 2 + 10},
        {"two rows", kSquares, "XXXXXX.. XXXXXX..", kSquare, {5, -2}, "", 4 + 40},
        {"a row and a column that cross",
         kSquares,
         "..XXXXXX XX...... X....... X....... X....... X....... X....... X.......",
         kDomino,
         {-1, -3},
         "........ .X......",
         2 + 40},
        {"four lines",
         kSquares,
         "..XXXXXX ..XXXXXX XX...... XX...... XX...... XX...... XX...... XX......",
         kSquare,
         {-1, -2},
         "",
         4 + 160},
        {"five lines score less",
         kSquares,
         "...XXXXX ...XXXXX ...XXXXX XX...... XX...... XX...... XX...... XX......",
         kBigSquare,
         {0, -1},
         "",
         9 + 50},
        {"a hexagon's short row", kHexagons, "XXX. X....", kHexSingle, {2, -3}, ".... X....", 1 + 18},
        {"its short diagonal", kHexagons, ".... ....X .....X ......X", kHexSingle, {2, -3}, "", 1 + 18},
        {"a row and a diagonal that cross", kHexagons, "XXX. ....X .....X ......X", kHexSingle, {2, -3}, "", 1 + 72},
        {"all three directions",
         kHexagons,
         "XXX. ...XX ...X.X ...X..X ..X... .X... X...",
         kHexSingle,
         {2, -3},
         "",
         1 + 162},
        {"beyond the hexagon", kHexagons, "", kHexSingle, {3, -3}, "", 0},
    };
    // Clearing n lines at once pays 10 * n * n on squares up to four lines and 10 * n beyond, so
    // four give 160 and five only 50; the hexagon pays 18 * n * n, so three give 162.
    for (const auto& move : moves) {
        SCOPED_TRACE(move.what);
        // Type 12 is small on both boards, kDomino or kHexSingle. Waiting in slot 1, it keeps the
        // slots from being refilled, so an empty slot 0 proves that the drop was accepted.
        start(move.type, textOf(move.type, move.before, {move.piece, 12, kNone}, 100));
        drop(0, move.place);
        finishTurn();
        expectBoard(move.after);
        EXPECT_EQ(game.text("score"), toText(100 + move.points));
        EXPECT_EQ(game.gold(), 100);
        EXPECT_TRUE(move.points > 0 ? !screen().getBlock(0) : isOnItsButton(0));
    }
}

TEST_F(DragGame, AMoveSoundsOfWhatItDid) {
    const struct {
        const char* before;
        int piece;
        Cell place;
        SoundLog::Sounds heard;
    } moves[] = {
        {".2......", kDomino, {0, -3}, {"take.mp3"}},
        {"", kDomino, {0, -3}, {"take.mp3", "place.mp3"}},
        {"2..22222", kDomino, {0, -3}, {"take.mp3", "place.mp3", "combo_1.mp3"}},
        {"2..22222 2..22222", kSquare, {0, -2}, {"take.mp3", "place.mp3", "combo_2.mp3"}},
        {"........ ........ ..2..2.. ........ ........ ..2..2..",
         kDomino,
         {0, -3},
         {"take.mp3", "place.mp3", "lost.mp3"}},
    };
    SoundLog sounds;
    for (const auto& move : moves) {
        start(kSquares, textOf(kSquares, move.before, {move.piece, kBigSquare, kNone}));
        sounds.take();
        drop(0, move.place);
        finishTurn();
        EXPECT_EQ(sounds.take(), move.heard) << move.before;
    }
}

TEST_F(DragGame, TheSavedGameReturnsAfterARestart) {
    for (const GameType type : {kSquares, kHexagons}) {
        const std::string text = textOf(type, "23.4 ..56", {3, kNone, 3}, 1280);
        start(type, text);
        game.back();
        game.restart();
        game.open(type);
        screen().saveGame();
        EXPECT_EQ(savedText(type), text);
        EXPECT_TRUE(isOnItsButton(0) && isOnItsButton(2));
    }
}

TEST_F(DragGame, ADamagedTextStartsAFreshGame) {
    const std::string cells = SavedText::terminated(valuesOfDrawing(latticeOf(kSquares), "XX"));
    // One fault per text: no pieces, two pieces, an unknown type, a negative score, one that is no
    // number, a cell too many, and a changed first cell. The readable parts are not kept either.
    for (const std::string& text :
         {cells, cells + "|2,3|5", cells + "|2,3,99|5", cells + "|2,3,4|-5", cells + "|2,3,4|x",
          "0," + cells + "|2,3,4|5", "1" + cells.substr(1) + "|2,3,4|5"}) {
        SCOPED_TRACE(text);
        start(kSquares, text);
        expectBoard("");
        EXPECT_EQ(screen().getScore(), 0);
        EXPECT_EQ(waitingPieces(), 3);
    }
}

TEST_F(DragGame, LeavingWhileTheLastPieceClearsLosesNothing) {
    // Leaves at once, then again three frames after the drop. The move counts in full both times:
    // 2 for the cells and 10 for the row make 12, and the emptied slots are refilled.
    for (int frames : {0, 3}) {
        start(kSquares, textOf(kSquares, "XXXXXX..", {kDomino, kNone, kNone}));
        drop(0, {5, -3});
        game.step(frames);
        leaveAndReturn(game, kSquares);
        finishTurn();
        expectBoard("");
        EXPECT_EQ(screen().getScore(), 12);
        EXPECT_EQ(waitingPieces(), 3);
    }
}

TEST_F(DragGame, ClosingTheWindowInMidClearOrMidDragKeepsTheGame) {
    start(kHexagons, textOf(kHexagons, "222.", {kHexSingle, kHexPole, kNone}));
    drop(0, {2, -3});
    game.step(3);
    carry(1, {2, 1});
    game.closeWindow();
    game.restart();
    game.open(kHexagons);
    expectBoard("");
    EXPECT_EQ(screen().getScore(), 1 + 18);
    // Only the pole is left: it was still held when the window closed, so it was never placed.
    EXPECT_EQ(waitingPieces(), 1);
}

TEST_F(DragGame, APausedTurnWaitsThroughItsAnimationAndTheSoundSwitch) {
    start(kSquares, textOf(kSquares, "XXXXXX..", {kDomino, kNone, kNone}));
    drop(0, {5, -3});
    game.step(2);
    game.tap("pause");
    game.tap("sound");
    game.wait(1);
    EXPECT_EQ(waitingPieces(), 0);
    game.back();
    EXPECT_EQ(waitingPieces(), 3);
}

TEST_F(DragGame, AnInterruptedDragReturnsThePieceAndFreesTheFinger) {
    start(kSquares, textOf(kSquares, "", {kDomino, kSquare, kNone}));
    carry(0, {0, 0});
    // A second finger must not pick up a piece while the first still holds one.
    game.press(game.centerOf("btn_2"), 1);
    game.release(1);
    EXPECT_TRUE(isOnItsButton(1));
    game.cancel();
    EXPECT_TRUE(isOnItsButton(0));

    carry(0, {0, 0});
    game.back();
    game.back();
    // This finger's drag ended with the pause. Piece 0 would fit where it hung, so a release taken
    // as a drop would place it.
    game.release();
    game.step();
    EXPECT_TRUE(isOnItsButton(0));

    drop(0, {0, -3});
    expectBoard(".XX.....");
}

TEST_F(DragGame, OnlyTheHexagonCanBePlayedWhileItClears) {
    start(kSquares, textOf(kSquares, "XXXXXX..", {kDomino, kDomino, kNone}));
    drop(0, {5, -3});
    game.step();
    // (1, 3) and (2, 3) are free, so the piece is refused only because the squares are still
    // clearing.
    drop(1, {0, 0});
    EXPECT_EQ(waitingPieces(), 1);

    // On whichever frame the drop meets the end of the clear, it is placed and the slots are refilled.
    for (int frames = 0; frames < 25; ++frames) {
        start(kHexagons, textOf(kHexagons, "XXX.", {kHexSingle, kHexSingle, kNone}));
        drop(0, {2, -3});
        game.step();
        carry(1, {0, -2});
        game.step(frames);
        game.release();
        game.step();
        finishTurn();
        expectBoard(".... .X...");
        EXPECT_EQ(waitingPieces(), 3) << frames;
    }
}

TEST_F(DragGame, ALostGamePaysItsGoldAndIsForgotten) {
    // Rows 2 and 5 are blocked at columns 2 and 5, and a 3 by 3 square cannot avoid all four
    // cells, so no move is left once the domino is gone.
    start(kSquares, textOf(kSquares, "........ ........ ..X..X.. ........ ........ ..X..X..",
                           {kDomino, kBigSquare, kNone}, 1232));
    drop(0, {0, -3});
    finishTurn();
    EXPECT_EQ(game.dialog(), kGameOverDialog);
    EXPECT_EQ(game.gold(), 102);
    EXPECT_EQ(savedText(kSquares), "");
    game.tap("restart");
    expectBoard("");
    EXPECT_EQ(game.text("best_score"), "1234");
}

TEST_F(DragGame, AReviveEmptiesTheMiddleRowsAndTestsForTheEndAgain) {
    const auto revive = [&](GameType type, std::string_view board, int piece) {
        game.restart(Save().game(type, textOf(type, board, {piece, kNone, kNone})));
        game.java().videoPrepared = true;
        game.open(type);
        finishTurn();
        game.tap("relife");
        finishTurn();
        EXPECT_EQ(game.gold(), 0);
    };
    revive(kSquares, "X.X.X.X. .X.X.X.X X.X.X.X. .X.X.X.X X.X.X.X. .X.X.X.X X.X.X.X. .X.X.X.X", kBigCorner);
    // Rows 3 to 6 are emptied here, rows 2 to 4 on the hexagon.
    expectBoard("X.X.X.X. .X.X.X.X X.X.X.X. ........ ........ ........ ........ .X.X.X.X");
    EXPECT_FALSE(screen().isPaused());

    // The three emptied rows are not enough for a piece that spans four.
    revive(kHexagons, "X... .XXXX .X.... ...X... ....X. XXXX. ...X", kHexPole);
    expectBoard("X... .XXXX ...... ....... ...... XXXX. ...X");
    EXPECT_EQ(game.dialog(), "dlg_relife.jxe");
}

class LongDragGame : public DragGame, public testing::WithParamInterface<GameType> {
protected:
    /// The rules once more, on plain values: returns the points.
    static int play(std::map<Cell, int>& cells, const Piece& piece, GameType type) {
        // The piece must already stand at its place, and cells must list the whole board with 0
        // for empty; a line with an empty cell left out would seem full.
        for (const auto& [cell, value] : piece.coveredCells()) cells[cell] = piece.type();
        std::map<std::pair<int, int>, std::vector<Cell>> lines;
        for (const auto& [cell, value] : cells) {
            lines[{0, cell.row}].push_back(cell);
            lines[{1, cell.column}].push_back(cell);
            if (type == kHexagons) lines[{2, cell.column - cell.row}].push_back(cell);
        }
        // Lines are judged before any is emptied; otherwise a cleared row would break the column
        // that crosses it.
        std::erase_if(lines,
                      [&](auto& line) { return std::ranges::any_of(line.second, [&](Cell c) { return !cells[c]; }); });
        for (const auto& [key, line] : lines) {
            for (const Cell cell : line) cells[cell] = 0;
        }
        const int n = int(lines.size());
        return int(piece.coveredCells().size()) + (type == kHexagons ? 18 * n * n : n <= 4 ? 10 * n * n : 10 * n);
    }

    // Finds a piece that fits somewhere, moves it there and returns it, with its slot in the
    // reference. Null means that no waiting piece fits, which ends the bot's round.
    Piece* moveSomePiece(int& slot) {
        for (slot = 0; slot < DragScreen::kSlots; ++slot) {
            Piece* piece = screen().getBlock(slot);
            const auto place = piece ? somePlaceFor(*piece, screen().getBoard()) : std::nullopt;
            if (place) return piece->setXY(*place), piece;
        }
        return nullptr;
    }
};

TEST_P(LongDragGame, ABotPlaysAHundredGamesThroughPausesAndLosesNoCellOrPoint) {
    const GameType type = GetParam();
    start(type, "");
    for (int round = 0; round < 100; ++round) {
        int score = 0;
        std::map<Cell, int> cells;
        for (const Cell cell : screen().getBoard().emptyCells()) cells[cell] = 0;
        for (int slot = 0; Piece* piece = moveSomePiece(slot);) {
            ASSERT_EQ(game.dialog(), "");
            // Reckoned before the drop, while the slot still holds the piece, already set to its
            // target.
            score += play(cells, *piece, type);
            drop(slot, piece->place());
            perhapsInterrupt(game, type);
            finishTurn();
            ASSERT_EQ(screen().getScore(), score);
            for (const auto& [cell, value] : cells) ASSERT_EQ(screen().getBoard().getBoxFlag(cell), value);
        }
        // The round stops when the bot finds no move, and the game must then call itself over too.
        ASSERT_EQ(game.dialog(), kGameOverDialog);
        game.tap("restart");
    }
}

INSTANTIATE_TEST_SUITE_P(Both, LongDragGame, testing::Values(kSquares, kHexagons));

}  // namespace
}  // namespace quorrix::test
