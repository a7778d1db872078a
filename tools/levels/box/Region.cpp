/*
 * Keeps a set of board cells as bits, row by row, and answers questions about its shape. Each row
 * has a spare bit after its nine columns that stays clear, so shifting all the bits at once can
 * reach every cell's neighbours. The corner, width and height need at least one cell, and so does
 * what builds on them, such as cropping and the shape key.
 */
#include "levels/box/Region.h"

#include <algorithm>
#include <utility>

namespace quorrix::levels {
namespace {

constexpr int kWaysToTurn = 8;

bool isOnBoard(Cell cell) {
    return cell.column >= 0 && cell.column < Region::kSide && cell.row >= 0 && cell.row < Region::kSide;
}

}  // namespace

Region Region::rectangle(int width, int height) {
    Region region;
    for (int index = 0; index < width * height; ++index) region.add({index % width, index / width});
    return region;
}

// The board check comes first, so a neighbour beyond the edge may be asked for and counts as
// absent.
bool Region::has(Cell cell) const { return isOnBoard(cell) && bits_[cell.row * kStride + cell.column]; }

void Region::add(Cell cell) {
    if (isOnBoard(cell)) bits_.set(cell.row * kStride + cell.column);
}

// Bits rise in reading order, bit 12 being column 2 of row 1; the corner and the height rely on
// it.
std::vector<Cell> Region::cells() const {
    std::vector<Cell> cells;
    for (int bit = 0; bit < int(bits_.size()); ++bit) {
        if (bits_[bit]) cells.push_back({bit % kStride, bit / kStride});
    }
    return cells;
}

Cell Region::corner() const {
    const std::vector<Cell> all = cells();
    return {std::ranges::min(all, {}, &Cell::column).column, all.front().row};
}

int Region::width() const { return std::ranges::max(cells(), {}, &Cell::column).column - corner().column + 1; }

int Region::height() const { return cells().back().row - corner().row + 1; }

Region Region::moved(Cell step) const {
    Region moved;
    for (const Cell cell : cells()) moved.add(cell + step);
    return moved;
}

Region Region::cropped() const {
    const Cell topLeft = corner();
    return moved({-topLeft.column, -topLeft.row});
}

Region Region::grown() const {
    static const Region kBoard = rectangle(kSide, kSide);
    // Shifts can leave bits in the spare column, and the mask clears them, or they would count as
    // cells.
    return Region(bits_ | bits_ << 1 | bits_ >> 1 | bits_ << kStride | bits_ >> kStride) & kBoard;
}

int Region::neighboursOf(Cell cell) const {
    return has(cell + Cell{1, 0}) + has(cell + Cell{-1, 0}) + has(cell + Cell{0, 1}) + has(cell + Cell{0, -1});
}

bool Region::isConnected() const {
    if (empty()) return false;
    Region reached;
    reached.add(cells().front());
    // Grows from one cell, within the region, until a round adds nothing.
    for (Region before; before != reached;) before = std::exchange(reached, reached.grown() & *this);
    return reached == *this;
}

/// Counts the 2 x 2 squares whose cells, in reading order, pass the test.
template <class Test>
int Region::countSquares(Test test) const {
    int count = 0;
    for (const Cell cell : rectangle(kSide - 1, kSide - 1).cells()) {
        count += test(has(cell), has(cell + Cell{1, 0}), has(cell + Cell{0, 1}), has(cell + Cell{1, 1}));
    }
    return count;
}

int Region::notches() const {
    // Where the outline turns inwards, exactly three of the four cells are filled.
    return countSquares([](bool a, bool b, bool c, bool d) { return a + b + c + d == 3; });
}

bool Region::isPinched() const {
    return countSquares([](bool a, bool b, bool c, bool d) { return a == d && b == c && a != b; }) > 0;
}

// The 1 and 2 in way mirror the columns and rows, and the 4 then swaps the axes, so 3 is a half
// turn and 5 a quarter turn.
Region Region::turned(int way) const {
    Region turned;
    for (auto [column, row] : cells()) {
        if (way & 1) column = kSide - 1 - column;
        if (way & 2) row = kSide - 1 - row;
        turned.add(way & 4 ? Cell{row, column} : Cell{column, row});
    }
    return turned.cropped();
}

std::string Region::shapeKey() const {
    // Turning or mirroring a region only reorders its eight strings, so the least of them stays
    // the same.
    std::string least = turned(0).bits_.to_string();
    for (int way = 1; way < kWaysToTurn; ++way) least = std::min(least, turned(way).bits_.to_string());
    return least;
}

}  // namespace quorrix::levels
