/*
 * Checks how the crash boards fill their gaps, draw their colours and plant a match, and how a
 * piece is turned and held over the board. Boards are drawn as text through pile() or emptied cell
 * by cell, and the moves they report are compared as pairs of target and source. Rows count
 * downwards from 0, so a negative row lies above the board. Tests that draw at random seed the
 * shared generator first, which makes their counts repeatable.
 */
#include <map>

#include "games/arcade/crash/CBMMap.h"
#include "games/arcade/crash/Popping.h"
#include "support/BoardText.h"

namespace quorrix::test {
namespace {

using Moves = CrashBoard::Moves;

// The six cells fill rows 4 to 9 of column 0. The 4 already lies at the bottom and reports no
// move; the 3 falls from row 6 to 8 and the 2 from row 4 to 7. Column 1 is empty, so a refill
// brings ten new cells, all from row -1.
TEST(CrashBoard, CellsFallIntoGapsAndNewOnesComeOnlyWithARefill) {
    CBMXMap board;
    board.setValues(pile("2 . 3 . . 4"));
    Moves moves;
    board.fillColumn(0, moves, false);
    EXPECT_EQ(board.values(), pile("2 3 4"));
    EXPECT_EQ(moves, (Moves{{{0, 8}, {0, 6}}, {{0, 7}, {0, 4}}}));

    moves.clear();
    board.fillColumn(1, moves, true);
    EXPECT_EQ(moves.size(), 10u);
    for (const auto& [to, from] : moves) EXPECT_EQ(from, (Cell{1, -1}));
}

TEST(CrashBoard, TheFiveColoursAreEquallyLikelyOnEveryLevel) {
    Random::shared().seed(1);
    CBMXMap board;
    for (const int level : {0, 3, 5, 80}) {
        board.randomTypeIndex(level);
        std::map<int, int> counts;
        for (int draw = 0; draw < 10000; ++draw) {
            board.clearData();
            board.fillBlock({0, 0}, true);
            ++counts[board.getBoxFlag({0, 0})];
        }
        ASSERT_EQ(counts.size(), 5u);
        // 10000 draws over five colours give 2000 each, with a standard deviation of 40, so 150
        // leaves room for chance but not for a real bias.
        for (int color = 2; color <= 6; ++color) EXPECT_NEAR(counts[color], 2000, 150) << "level " << level;
    }
}

// With rows 1 and 2 empty, the cell in row 0 falls two rows. The two new ones start at rows -1 and
// -2, so the whole column moves down by the same distance.
TEST(CrashBoard, TheTimedBoardStacksItsNewCellsAboveTheTop) {
    CBMMap board;
    board.setBoxFlag({3, 1}, kEmptyCell);
    board.setBoxFlag({3, 2}, kEmptyCell);
    Moves moves;
    board.fillColumn(3, moves);
    EXPECT_EQ(moves, (Moves{{{3, 2}, {3, 0}}, {{3, 1}, {3, -1}}, {{3, 0}, {3, -2}}}));
    EXPECT_TRUE(board.emptyCells().empty());
}

TEST(CrashBoard, APlantedMatchIsAnUprightRunAwayFromTheEdges) {
    Random::shared().seed(1);
    CBMMap board;
    std::set<Cell> middles;
    for (int round = 0; round < 300; ++round) {
        // The qualified name calls the base class's version, even where the board overrides it.
        board.Board::resetData();
        board.makeRandomMatch();
        const CellMap run = groupAt(board, bestTap(board));
        ASSERT_EQ(run.size(), 3u);
        ASSERT_EQ(run.begin()->first.column, run.rbegin()->first.column);
        middles.insert(std::next(run.begin())->first);
    }
    // Middles in columns 2 to 5 and rows 2 to 6 make 4 times 5, or 20, and 300 rounds are enough
    // to meet them all.
    EXPECT_EQ(middles.size(), 20u);
    EXPECT_EQ(*middles.begin(), (Cell{2, 2}));
    EXPECT_EQ(*middles.rbegin(), (Cell{5, 6}));
}

TEST_F(StarPop, TheDecorativePieceTurnsAndCanBeHeldOverTheBoard) {
    start("22");
    const auto pair = CBMXBlock::create(kPairKind, board());
    pair->rotate();
    EXPECT_EQ(drawingOf(SquareLattice(4, 4), pair->values(), Detail::Occupancy), "\n....\n...X\n...X\n....");

    EXPECT_EQ(screen().hitTestButton(game.centerOf("btn_1")), 0);
    EXPECT_EQ(screen().hitTestButton(placeOf(board(), {5, 5})), CrashScreen::kNoSlot);

    screen().getBlock()->fillTemplate(kSingleKind);
    screen().updateBlock(placeOf(board(), {5, 5}));
    // The point is in row 5 but the piece covers row 4: it is held one row above.
    EXPECT_EQ(screen().getBlock()->coveredCells().begin()->first, (Cell{5, 4}));
}

}  // namespace
}  // namespace quorrix::test
