/*
 * Tests what the board games share: lattices that turn cells into positions and back, the board's
 * lines, groups and falling rows, weighted draws, and saved numbers. Boards are built from
 * drawings through DrawnBoard, so an expected result can be read off the text. Cells are written
 * column first, and rows count down from the top.
 */
#include "games/common/board/Board.h"

#include <gmock/gmock.h>

#include "engine/base/Random.h"
#include "games/common/SavedText.h"
#include "games/common/board/Shapes.h"
#include "support/BoardText.h"

namespace quorrix {
namespace {

using testing::ElementsAre;

class DrawnBoard : public Board {
public:
    DrawnBoard(std::unique_ptr<const Lattice> shape, std::string_view drawing) : Board(std::move(shape), "") {
        // The shape has been moved into Board by now, so the drawing is read against lattice().
        setValues(test::valuesOfDrawing(lattice(), drawing));
    }
};

TEST(Lattice, TheCentreOfEveryCellConvertsBackToIt) {
    const SquareLattice square(10, 20);
    const HexLattice hexagon;
    for (const Lattice* lattice : std::initializer_list<const Lattice*>{&square, &hexagon}) {
        for (const Cell cell : lattice->cells()) EXPECT_EQ(lattice->cellAt(lattice->positionOf(cell)), cell);
    }
    // A point off the grid still gives a cell, here left of and above the first.
    EXPECT_EQ(square.cellAt({-121, 241}), (Cell{-1, -1}));
    EXPECT_EQ(hexagon.positionOf({3, 3}), Vec2(0, 0));
    // Row 0 has four cells centred on x = 0, so its first lies 1.5 steps of 39.31 to the left, and
    // three rows of 33.99 above the middle.
    EXPECT_NEAR(hexagon.positionOf({0, 0}).x, -58.965f, 0.001f);
    EXPECT_NEAR(hexagon.positionOf({0, 0}).y, 101.97f, 0.001f);
}

TEST(Board, AHexagonHasSevenLinesEachWayAndNoCorners) {
    DrawnBoard board(std::make_unique<HexLattice>(), std::string(37, 'X'));
    board.setBoxFlag({6, 0}, 5);
    EXPECT_EQ(board.getBoxFlag({6, 0}), kOutside);
    for (const auto direction : {LineDirection::Row, LineDirection::Column, LineDirection::Diagonal}) {
        std::vector<size_t> lengths;
        for (const auto& line : board.fullLines(direction)) lengths.push_back(line.size());
        EXPECT_THAT(lengths, ElementsAre(4, 5, 6, 7, 6, 5, 4));
    }
    // A line of four has two middle cells, and the later one counts: columns 3 to 6 of row 6 give
    // column 5.
    EXPECT_EQ(board.getCenterGridOfLine(LineDirection::Row, {3, 6}), (Cell{5, 6}));
    EXPECT_EQ(board.getCenterGridOfLine(LineDirection::Diagonal, {0, 3}), (Cell{2, 5}));
    EXPECT_EQ(board.getCenterGridOfLine(LineDirection::Column, {6, 3}), (Cell{6, 5}));
}

TEST(Board, AGroupConnectsByEdgesAndALoneCellHasNone) {
    const DrawnBoard board(std::make_unique<SquareLattice>(3, 3), "11. 1.1 .12");
    CellMap corner, lone, around;
    board.getCanMixGrids({1, 0}, corner);
    // (1, 2) also holds a 1 but touches only by a corner.
    board.getCanMixGrids({2, 1}, lone);
    board.getAroundGrids({2, 2}, around);
    EXPECT_EQ(corner, (CellMap{{{0, 0}, 1}, {{0, 1}, 1}, {{1, 0}, 1}}));
    EXPECT_EQ(lone, CellMap{});
    EXPECT_EQ(around, (CellMap{{{1, 2}, 1}, {{2, 1}, 1}, {{2, 2}, 2}}));
}

TEST(Board, RowsFallIntoThoseRemoved) {
    DrawnBoard board(std::make_unique<SquareLattice>(2, 5), "1. 22 .3 44 5.");
    // Row 0 falls by two, row 2 by one, and row 4, below both gaps, stays.
    board.dropDownBoxes({1, 3});
    EXPECT_EQ(test::drawingOf(board), test::tidyDrawing(board.lattice(), ".. .. 1. .3 5."));
}

TEST(WeightedTable, RangesAreHalfOpenAndTheTopDrawsTheLastPairWithAWeight) {
    constexpr Weighted pairs[] = {{7, 0}, {1, 1}, {2, 3}, {9, 0}};
    const WeightedTable table(pairs);
    // Each unit of weight is 10000 tickets, and the weights sum to 4.
    EXPECT_EQ(table.lastTicket(), 40000);
    for (const auto& [point, value] : std::map<float, int>{{0, 1}, {0.9999f, 1}, {1, 2}, {4, 2}}) {
        EXPECT_EQ(table.valueAt(point), value) << point;
    }
    EXPECT_EQ(kSquarePieces.draws.lastTicket(), 23000);
}

TEST(WeightedTable, TheSingleSquareIsNeverDrawnAndTheOthersByTheirWeight) {
    Random::shared().seed(1);
    std::map<int, int> drawn;
    for (int i = 0; i < 23000; ++i) ++drawn[kSquarePieces.draws.draw()];
    // Size and absence are checked before drawn[...] below, which would insert a missing key.
    EXPECT_EQ(drawn.size(), 16u);
    EXPECT_FALSE(drawn.contains(16));
    EXPECT_NEAR(drawn[17], 5000, 250);
    EXPECT_NEAR(drawn[6], 500, 90);
}

TEST(SavedText, AGroupIsReadWholeOrNotAtAll) {
    const SavedText text("1,-2,|3,x|4,,5|");
    EXPECT_EQ(text.ints(0), (std::vector{1, -2}));
    EXPECT_FALSE(text.ints(1));
    EXPECT_FALSE(text.ints(2));
    // Nothing follows the last bar, which makes an empty group; group 4 does not exist and reads
    // as a failure.
    EXPECT_EQ(text.ints(3), std::vector<int>{});
    EXPECT_FALSE(text.ints(4));
}

}  // namespace
}  // namespace quorrix
