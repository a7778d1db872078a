/*
 * Sets up the drag game on a square board: its scene, its rules, and a board that writes the ice
 * left on a cell as a number. The turn itself runs in `DragScreen`, which asks this code for new
 * pieces and calls `onTurnEnded` after its end test, where ice may be added.
 */
#include "games/grid/drag/DragBlockWindow.h"

#include "engine/base/Text.h"
#include "ui/layer/DialogManager.h"

namespace quorrix {
namespace {

constexpr int kSide = 8;
constexpr char kCellScene[] = "brick.jxe";

constexpr GameInfo kInfo{.type = GameType::DragBlock,
                         .name = "dragblock",
                         .levelName = "level_blockmatch",
                         .scene = "ui_game_drag_brick.jxe",
                         .sendsScore = true};

constexpr LineEffect kLines[] = {{LineDirection::Row, "1"}, {LineDirection::Column, "2"}};

// `DragScreen` keeps a reference to these rules, and they in turn a span of `kLines`, so both must
// live as long as the window. The offset holds a piece two cells to the left of the finger and
// four above it.
constexpr DragRules kRules{.pieces = kSquarePieces,
                           .lines = kLines,
                           .dragOffset = {-2 * SquareLattice::kCellSize, 4 * SquareLattice::kCellSize},
                           .placeEffect = "place_square.jxe",
                           .touchableWhileClearing = false,
                           .firstRevivedRow = 3,
                           .lastRevivedRow = 6};

}  // namespace

DBMap::DBMap() : IceBoard(std::make_unique<SquareLattice>(kSide, kSide), kCellScene) {}

void DBMap::showCell(JXAnimNode& player, Cell cell, int value) {
    const int ice = getBoxIce(cell);
    // A cell without ice gets an empty label rather than a 0.
    setLabel(&player, "label", ice > 0 ? toText(ice) : "");
    IceBoard::showCell(player, cell, value);
}

int DBMap::skinOf(int value) const { return DBBlock::colorIndexByType(value); }

DBBlock::DBBlock(int type, Board& board) : ShapedPiece(type, board, kCellScene) {}

DragBlockWindow* DragBlockWindow::getInstance() { return registeredOrNew<DragBlockWindow>("DragBlockWindow"); }

DragBlockWindow::DragBlockWindow() : DragScreen(kInfo, kRules, make<DBMap>()) {}

void DragBlockWindow::runGame() {
    iceClock_ = {};
    DragScreen::runGame();
}

// Turns are counted only while the ice mode is on. By the clock's table the first ice comes after
// turn 1 and the next after 10 more turns. The cast holds because the constructor gives
// `DragScreen` a `DBMap`.
void DragBlockWindow::onTurnEnded() {
    if (!iceMode_ || !iceClock_.countTurn()) return;
    static_cast<DBMap&>(getBoard()).addRandomIce();
    getBoard().getNode(false);
}

}  // namespace quorrix
