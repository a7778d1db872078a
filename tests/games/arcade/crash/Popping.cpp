/*
 * Helpers for the tests of the popping games. Some turn a short drawing into board values or find
 * the group a tap would take; the StarPop methods drive a whole game. A test builds a saved text
 * from rows and a standing, opens the game on it, plays taps that wait for the turn to end, and
 * compares the board with another drawing.
 */
#include "games/arcade/crash/Popping.h"

#include <algorithm>

#include "data/GameUtils.h"
#include "engine/base/Text.h"
#include "games/common/SavedText.h"
#include "scene/core/animation/JXADataSkin.h"
#include "support/BoardText.h"

namespace quorrix::test {

// Fills each row with dots on the right and the board with empty rows on top. "22 3" becomes
// "22........" and "3.........", with 80 dots before them, so they are rows 8 and 9. A row may
// have at most ten cells and a drawing at most ten rows, since the lengths are subtracted.
std::vector<int> pile(std::string_view rows) {
    const SquareLattice lattice(10, 10);
    std::string drawing;
    for (std::string row : GameUtils::split(rows, " ")) drawing += row.append(lattice.width() - row.size(), '.');
    drawing.insert(0, lattice.cells().size() - drawing.size(), '.');
    return valuesOfDrawing(lattice, drawing);
}

Vec2 placeOf(Board& board, Cell cell) {
    return board.getNode(true)->convertToWorldSpace(board.convertGridToPosition(cell));
}

CellMap groupAt(const Board& board, Cell cell) {
    CellMap group;
    board.getCanMixGrids(cell, group);
    return group;
}

// Among groups of equal size, the first cell in the lattice's order wins.
Cell bestTap(const Board& board) {
    return std::ranges::max(board.lattice().cells(), {}, [&](Cell cell) { return groupAt(board, cell).size(); });
}

// A piece shrunk to almost nothing counts as gone, even if its node is still visible. Skins are
// numbered one below the colours, so colour 2 must wear skin "1". A failed assertion leaves just
// the lambda, and the other cells are still checked.
void expectToShowItsCells(Board& board) {
    EXPECT_EQ(board.getNode(true)->getChildren().size(), board.lattice().cells().size());
    board.enumerateAllBox([&](Cell cell, int color) {
        const JXAnimNode* player = board.getBoxNode(cell);
        const bool seen = player->isVisible() && findPart(player, "foot")->getScale() > 0.01f;
        ASSERT_EQ(seen, color != kEmptyCell) << "column " << cell.column << ", row " << cell.row;
        if (!seen) return;
        EXPECT_EQ(player->getPosition(), board.convertGridToPosition(cell));
        EXPECT_EQ(player->currentSkin()->name(), toText(color - 1));
    });
}

// The board comes first, then the seven numbers in the order of the array, which is what gives
// each its meaning.
std::string StarPop::textOf(std::string_view rows, const Standing& standing) {
    const auto [total, level, target, combo, fever, score, feverTaps] = standing;
    const int fields[] = {total, level, target, combo, fever, score, feverTaps};
    return SavedText::ofGroups({SavedText::terminated(pile(rows)), SavedText::joined(fields)});
}

void StarPop::open(const std::string& savedText) {
    game.restart(Save().game(kType, savedText));
    game.open(kType);
}

// A dialog also ends the wait, as the screen need not become idle while one is open.
void StarPop::finishTurn() {
    ASSERT_TRUE(game.waitUntil([&] { return screen().isIdle() || !game.dialog().empty(); }, 30)) << "the turn hangs";
}

// Effects can outlast the turn, so they are waited for separately.
void StarPop::play(Cell cell) {
    tap(cell);
    finishTurn();
    const Node* effects = findPart(screen().getScene(), "center");
    ASSERT_TRUE(game.waitUntil([&] { return effects->getChildren().empty(); })) << "an effect never goes away";
}

void StarPop::passStartDialog() {
    ASSERT_EQ(game.dialog(), kStartDialog);
    game.tap("continue");
    finishTurn();
}

// Compares drawings instead of lists, so that a failure prints two boards to look at.
void StarPop::expectBoard(std::string_view rows) {
    EXPECT_EQ(drawingOf(board()), drawingOf(board().lattice(), pile(rows)));
    expectToShowItsCells(board());
}

}  // namespace quorrix::test
