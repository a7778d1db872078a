/*
 * Sets up the drag game on a hexagonal board, where rows, columns and diagonals clear, and gives
 * it its own score for lines. The turn runs in `DragScreen`, which asks this code for pieces and,
 * after a clearing, for the points.
 */
#include "games/grid/drag/SDragBlockWindow.h"

#include "games/common/LineScore.h"
#include "ui/layer/DialogManager.h"

namespace quorrix {
namespace {

constexpr char kCellScene[] = "brick_six.jxe";
constexpr int kPointsPerLine = 18;

constexpr GameInfo kInfo{.type = GameType::SixDragBlock,
                         .name = "sixdragblock",
                         .levelName = "level_hexmatch",
                         .scene = "ui_game_six_drag_brick.jxe",
                         .sendsScore = true,
                         .clicksAfterGameOver = true,
                         .stopsMusicOnPause = true};

constexpr LineEffect kLines[] = {
    {LineDirection::Row, "1"}, {LineDirection::Column, "3"}, {LineDirection::Diagonal, "4"}};

// `DragScreen` keeps a reference to these rules, so they must outlive the window. As touches are
// allowed while cells vanish, a drop can meet the refill of the turn before; `refillDue_` sorts
// that out.
constexpr DragRules kRules{.pieces = kHexPieces,
                           .lines = kLines,
                           .dragOffset = {0, 5 * HexLattice::kRowPitch},
                           .placeEffect = "place_hex.jxe",
                           .touchableWhileClearing = true,
                           .firstRevivedRow = 2,
                           .lastRevivedRow = 4};

}  // namespace

SDBMap::SDBMap() : Board(std::make_unique<HexLattice>(), kCellScene) {}

bool SDBMap::isFullRBLine(int diagonal) const {
    // The cell {diagonal, 0} stands for the line, since its column less its row is the diagonal's
    // own number: for 2, 2 - 0 = 2.
    return isFull(lattice().lineThrough(LineDirection::Diagonal, {diagonal, 0}));
}

int SDBMap::skinOf(int value) const { return SDBBlock::colorIndexByType(value); }

SDBBlock::SDBBlock(int type, Board& board) : ShapedPiece(type, board, kCellScene) {}

SDragBlockWindow* SDragBlockWindow::getInstance() { return registeredOrNew<SDragBlockWindow>("SDragBlockWindow"); }

SDragBlockWindow::SDragBlockWindow() : DragScreen(kInfo, kRules, make<SDBMap>()) {}

int SDragBlockWindow::getScoreByLineCount(int lines) {
    // Asking for the score also plays the sound, so call this once per clearing. `DragScreen` does
    // so only when at least one line is full.
    playComboSound(lines);
    // Grows with the square of the lines: 1 gives 18, 2 give 72 and 3 give 162, so clearing
    // together pays more than one by one.
    return kPointsPerLine * lines * lines;
}

}  // namespace quorrix
