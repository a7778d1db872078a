/*
 * Keeps the well's cells, finds its full rows and pushes garbage in from below. Cell values are
 * piece types, so garbage is drawn from the same range and looks like landed pieces.
 */
#include "games/arcade/falling/TMap.h"

#include <limits>

#include "engine/base/Numbers.h"
#include "engine/base/Random.h"

namespace quorrix {

TMap::TMap() : Board(std::make_unique<SquareLattice>(kColumns, kRows), kCellScene) {}

Node* TMap::getNode() {
    redraw();
    return getNode(true);
}

void TMap::showCell(JXANIM::JXAnimNode& player, Cell, int value) { dressCell(player, value); }

Cell TMap::convertPositionToGrid(Vec2 position) const {
    // Rows count downwards while y grows upwards, hence the minus below.
    const Vec2 cells = (position - convertGridToPosition({0, 0})) / SquareLattice::kCellSize;
    return {saturate<int>(cells.x), saturate<int>(-cells.y)};
}

int TMap::getFullLineBoxes(std::vector<Cell>& cells) const {
    const auto rows = fullLines(LineDirection::Row);
    for (const Lattice::Line& row : rows) cells.insert(cells.end(), row.begin(), row.end());
    // Counts rows, not cells: two full rows append 20 cells and return 2.
    return int(rows.size());
}

void TMap::addBottomLine() {
    // This relies on upper rows coming first: row 5 must reach row 4 before row 6 overwrites it.
    for (const Cell cell : lattice().cells()) setBoxFlag(cell + Cell{0, -1}, getBoxFlag(cell));

    constexpr int kBottom = kRows - 1;
    Random& random = Random::shared();
    for (int column = 0; column < kColumns; ++column) {
        const bool filled = random.between(0, std::numeric_limits<int>::max()) % 2 == 1;
        setBoxFlag({column, kBottom}, filled ? random.between(1, kTypes) : kEmptyCell);
    }
    // Only a row that came out full needs a gap made in it.
    if (isFullLine(kBottom)) setBoxFlag({random.between(0, kColumns - 1), kBottom}, kEmptyCell);
}

}  // namespace quorrix
