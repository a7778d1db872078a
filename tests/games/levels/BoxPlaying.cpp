/*
 * Drives the box puzzle for tests by turning piece indices and board cells into screen points and
 * touches. Drags go from gripOf to fingerFor, solve and takeHint build on such touches, and corner
 * reads the outcome back as a drawing.
 */
#include "games/levels/BoxPlaying.h"

#include <algorithm>

#include "data/GameUtils.h"

namespace quorrix::test {

Dictionary* shippedBoxLevels() { return GameUtils::readDictionaryFromCache("box_puzzle.dat"); }

BoxPlayer::BoxPlayer(Harness& game) : game_(game), screen_(game.page<DragBlockPWindow>()) {}

BoxPlayer::BoxPlayer(Harness& game, Dictionary* levelFile, int level)
    : game_(game), screen_(DragBlockPWindow::getInstance()) {
    screen_->setLevelData(levelFile, level);
    screen_->showWindow();
    game.step();
}

Vec2 BoxPlayer::pointOf(Cell cell) const {
    DBPMap& board = screen_->getBoard();
    return board.getNode(true)->convertToWorldSpace(board.convertGridToPosition(cell));
}

Vec2 BoxPlayer::gripOf(int piece) const {
    DBPBlock& block = screen_->getBlock(piece);
    // Takes the first filled cell, because a piece's first cell can be empty, as in 0,1,1,1, and a
    // touch there would not lift it.
    const auto box = std::ranges::find(block.cells(), DBPBlock::kBox, [](const auto& cell) { return cell.second; });
    return block.getNode()->convertToWorldSpace(screen_->getBoard().lattice().offsetOf(box->first));
}

// A carried piece hangs up and to the left of the finger by its own size. To put the two by two
// corner at (0, 0), the finger goes to cell (2, 2).
Vec2 BoxPlayer::fingerFor(int piece, Cell place) const {
    const DBPBlock& block = screen_->getBlock(piece);
    return pointOf(place + Cell{block.getWidth(), block.getHeight()});
}

Cell BoxPlayer::solutionOf(int piece) const { return screen_->findCorrectGridOfBlock(screen_->getBlock(piece).type()); }

bool BoxPlayer::isInTray(int piece) const {
    DBPBlock& block = screen_->getBlock(piece);
    return block.place() == DragBlockPWindow::kInTray && block.getNode()->isVisible() &&
           block.getNode()->getScale() < 1;
}

void BoxPlayer::drag(int piece, Cell place) {
    game_.drag(gripOf(piece), fingerFor(piece, place), 1);
    game_.step();
}

// Goes by index, the order in which the guide asks for the pieces, so it also works while the
// guide is on.
void BoxPlayer::solve() {
    for (int piece = 0; piece < screen_->getPieceCount(); ++piece) drag(piece, solutionOf(piece));
}

void BoxPlayer::takeHint() {
    game_.tap("btn_tip");
    game_.step();
}

std::string BoxPlayer::corner(int width, int height) const {
    std::string drawing;
    for (int row = 0; row < height; ++row) {
        if (row > 0) drawing += ' ';
        for (int column = 0; column < width; ++column) {
            const int value = screen_->getBoard().getBoxFlag({column, row});
            drawing += value == DBPMap::kWall ? '#' : value == kEmptyCell ? '.' : char('0' + value);
        }
    }
    return drawing;
}

}  // namespace quorrix::test
