/*
 * Runs the box puzzle on a board whose cells hold colours. createBlocks reads the level, puts
 * walls and empty cells on the board, keeps the coloured map as the solution and lays the pieces
 * in the tray. A touch goes through pickUp, updateBlock and drop: lifting a piece clears its
 * cells, dragging sets its place, and dropping paints its colour into the cells and hides its
 * node. That hidden node is what marks a piece as placed. Hints look up a piece's colour in the
 * solution.
 */
#include "games/levels/box/DragBlockPWindow.h"

#include <algorithm>

#include "games/common/SceneEffect.h"
#include "games/common/level/Tray.h"
#include "games/levels/box/BoxLevel.h"
#include "scene/core/JXAnimNodeAction.h"
#include "ui/layer/DialogManager.h"

namespace quorrix {
namespace {

constexpr GameInfo kInfo{.type = GameType::DragBlockPuzzle,
                         .name = "dragblockpuzzle",
                         .levelName = "level_blockmatch_puzzle",
                         .scene = "ui_game_drag_brick_puzzle.jxe",
                         .endless = false,
                         .sendsScore = true};

constexpr int kPiecesPerTrayRow = 6;
/// How far beside a waiting piece a touch still takes it, in the piece's own space.
constexpr float kReach = 15;
constexpr int kHeldZOrder = 20;
constexpr int kRandomSlots = 3;
constexpr float kRocketScale = 0.4f;

// The point is measured in the piece's own space, so the reach shrinks with the tray's scale: at
// 0.5, the 15 extra units cover 7.5 in the tray. A box 60 wide takes touches up to 45 from its
// centre.
bool isWithinReach(DBPBlock& piece, Vec2 point) {
    const Rect box = piece.getBoundBox();
    const Vec2 distance = glm::abs(piece.getNode()->convertToNodeSpace(point) - box.center());
    return distance.x <= box.size.width / 2 + kReach && distance.y <= box.size.height / 2 + kReach;
}

}  // namespace

DragBlockPWindow* DragBlockPWindow::getInstance() { return registeredOrNew<DragBlockPWindow>("DragBlockPWindow"); }

DragBlockPWindow::DragBlockPWindow() : PuzzleScreen(kInfo) {}

bool DragBlockPWindow::init() {
    if (!PuzzleScreen::init()) return false;
    showBoard(board_->getNode(false));
    return true;
}

void DragBlockPWindow::runGame() {
    // Switched off first, so that whatever the base class calls from here sees isEditing() as
    // false.
    brush_ = kEditorOff;
    PuzzleScreen::runGame();
}

// The level and its tray

void DragBlockPWindow::createBlocks() {
    const BoxLevel level = BoxLevel::read(levelObject(), getLevelIndex());
    board_->resetData();
    for (const auto& [cell, value] : level.map) {
        // In play, values above kEmptyCell, the solution's colours, become empty cells and lower
        // values stay. The editor keeps the colours, as they are what it paints.
        board_->setBoxFlag(cell, isEditing() ? value : std::min(value, kEmptyCell));
    }
    board_->getNode(false);
    solution_ = isEditing() ? CellMap() : level.map;

    clearBlocks();
    for (const BoxLevel::Block& block : level.blocks) {
        // The reference points into the vector, so it holds only until the next piece is added.
        const Ptr<DBPBlock>& piece = blocks_.emplace_back(DBPBlock::create(block.color, *board_));
        for (const auto& [cell, value] : block.cells) piece->setBoxFlag(cell, value);
        piece->getNode();
    }
    layoutBlocks(nullptr);
}

void DragBlockPWindow::clearBlocks() {
    blocks_.clear();
    // The selection is an index into blocks_, so it must not outlive them.
    selected_ = kNoPiece;
}

// Board cells name a piece only by its colour, so of two pieces with one colour just the earlier
// can be found from the board.
int DragBlockPWindow::findIndexByType(int color) const {
    const auto found = std::ranges::find(blocks_, color, [](const DBPBlock* piece) { return piece->type(); });
    return found == blocks_.end() ? kNoPiece : int(found - blocks_.begin());
}

void DragBlockPWindow::layoutBlocks(DBPBlock* only) {
    const Node* anchor = findPart(scene_, "block_parent");
    if (!anchor) return;
    const Vec2 middle(0, board_->getNode(true)->convertToNodeSpace(anchor->convertToWorldSpace({0, 0})).y);

    std::vector<Size> sizes;
    // Every piece is measured even when only one is laid out, because the scale and the centres
    // come from all the sizes together. A returning piece thus gets its own spot back.
    for (const DBPBlock* piece : blocks_) sizes.push_back(piece->getBoundBox().size);
    const Tray tray = layOutTray(sizes, kPiecesPerTrayRow, getContentSize().width);

    for (size_t index = 0; index < blocks_.size(); ++index) {
        DBPBlock& piece = *blocks_[index];
        if (only && only != &piece) continue;
        piece.getNode()->setScale(tray.scale);
        piece.getNode()->setLocalZOrder(0);
        piece.setXY(kInTray);
        piece.centerOn(middle + tray.centers[index]);
    }
}

// Moving pieces

Cell DragBlockPWindow::cellUnder(Vec2 point) const {
    return board_->convertPositionToGrid(board_->getNode(true)->convertToNodeSpace(point));
}

int DragBlockPWindow::hitTestButton(Vec2 point, bool& onBoard) const {
    const int value = board_->getBoxFlag(cellUnder(point));
    const int covering = findIndexByType(value);
    onBoard = covering != kNoPiece;
    // An empty board cell takes nothing, even when a waiting piece is within reach of the point.
    if (onBoard || value == kEmptyCell) return covering;
    for (int piece = 0; piece < getPieceCount(); ++piece) {
        if (!isPlaced(piece) && isWithinReach(*blocks_[piece], point)) return piece;
    }
    return kNoPiece;
}

int DragBlockPWindow::pickUp(Vec2 point) {
    bool onBoard = false;
    const int piece = hitTestButton(point, onBoard);
    // The piece's old cells are emptied as it is taken, or canDrop would find it colliding with
    // itself.
    if (onBoard) lift(*blocks_[piece]);
    return piece;
}

void DragBlockPWindow::updateBlock(Vec2 point, std::optional<Cell> forcedGrid) {
    if (selected_ == kNoPiece) return;
    DBPBlock& piece = *blocks_[selected_];
    const Size size = piece.getBoundBox().size;
    // For a piece 80 by 40 and a finger at (100, 50) this gives (20, 90). The node follows this
    // point freely, while the place snaps to the grid cell found there.
    const Vec2 position = center_->convertToNodeSpace(point) + Vec2(-size.width, size.height);
    piece.setXY(forcedGrid.value_or(board_->convertPositionToGrid(position)));
    Node* node = piece.getNode();
    node->setScale(1);
    node->setPosition(position);
    node->setLocalZOrder(kHeldZOrder);
}

// Needs a selected piece whose place is free, as neither is checked here.
void DragBlockPWindow::drop() {
    DBPBlock& piece = *blocks_[selected_];
    paintCellsOf(piece, piece.type());
    // Aligned with its cells before it is hidden, so that lift shows it again where it lay.
    piece.updateNodePosition();
    piece.getNode()->setVisible(false);
    for (const auto& [cell, box] : piece.coveredCells()) {
        showEffect(center_, {.scene = "place_square.jxe", .position = board_->convertGridToPosition(cell)});
    }
}

// Undoes drop. The piece must still have the place it was dropped at, because that tells which
// cells to empty.
void DragBlockPWindow::lift(DBPBlock& piece) {
    paintCellsOf(piece, kEmptyCell);
    piece.getNode()->setVisible(true);
}

void DragBlockPWindow::paintCellsOf(const DBPBlock& piece, int value) {
    for (const auto& [cell, box] : piece.coveredCells()) board_->setBoxFlag(cell, value);
    board_->getNode(false);
}

void DragBlockPWindow::returnToTray(int piece) {
    // Lifted before the layout, which overwrites the place with kInTray and with it the way to the
    // painted cells.
    if (isPlaced(piece)) lift(*blocks_[piece]);
    layoutBlocks(blocks_[piece]);
}

// The solution

Cell DragBlockPWindow::findCorrectGridOfBlock(int color, CellMap* cells) const {
    return cornerOfColor(solution_, color, cells);
}

// Compares places only, so a piece still held over its solution cell counts as well.
bool DragBlockPWindow::isAtSolution(int piece) const {
    return blocks_[piece]->place() == findCorrectGridOfBlock(blocks_[piece]->type());
}

void DragBlockPWindow::dragToSolution() {
    DBPBlock& piece = *blocks_[selected_];
    const Cell place = findCorrectGridOfBlock(piece.type());
    if (place == kNowhere) return;
    // The point is only a filler, since the cell is forced; updateNodePosition then moves the node
    // to that cell.
    updateBlock({0, 0}, place);
    piece.updateNodePosition();
}

std::optional<PuzzleScreen::GuidePath> DragBlockPWindow::markSolution(int index) {
    DBPBlock& piece = *blocks_[index];
    // The cells found are kept in guideCells_, so that clearSolutionMarks can reset exactly these.
    const Cell place = findCorrectGridOfBlock(piece.type(), &guideCells_);
    if (place == kNowhere) return std::nullopt;
    animateCells(guideCells_, "flare");
    const Vec2 middle = piece.getBoundBox().center();
    return GuidePath{stage_->convertToNodeSpace(piece.getNode()->convertToWorldSpace(middle)),
                     board_->convertGridToPosition(place) + middle};
}

void DragBlockPWindow::clearSolutionMarks() {
    animateCells(guideCells_, "default");
    guideCells_.clear();
}

void DragBlockPWindow::animateCells(const CellMap& cells, const char* animation) {
    for (const auto& [cell, color] : cells) playIfLoaded(board_->getBoxNode(cell), animation);
}

// The moves of Square Blocks

void DragBlockPWindow::crashThreeLines() {
    // A board 10 high has its middle at 5, so rows 4, 5 and 6 are emptied.
    const int middle = board_->height() / 2;
    for (int row = middle - 1; row <= middle + 1; ++row) {
        for (const Cell cell : board_->lattice().lineThrough(LineDirection::Row, {0, row})) {
            board_->setBoxFlag(cell, kEmptyCell);
            if (JXAnimNode* player = board_->getBoxNode(cell)) {
                // The cells are already empty while their boxes still play; the redraw is left to
                // the callback of crashing_.
                crashing_.run(player, JXAnimNodeAction::create(player, "disappear"));
            }
        }
    }
}

void DragBlockPWindow::createRandomBlock(int slot) {
    if (getPieceCount() < kRandomSlots || slot < 0 || slot >= kRandomSlots) return;
    // findIndexByType gives the earliest match, so an index below 3 is enough to show that one of
    // the first three has the colour. The piece being replaced counts too.
    const auto isTaken = [this](int color) {
        const int piece = findIndexByType(color);
        return piece != kNoPiece && piece < kRandomSlots;
    };
    // Draws until a free colour comes up, so the draws must offer at least one colour beyond the
    // three taken.
    int color = kSquarePieces.draws.draw();
    while (isTaken(color)) color = kSquarePieces.draws.draw();
    blocks_[slot] = DBPBlock::create(color, *board_);
    moveBlockToButton(blocks_[slot], slot);
}

void DragBlockPWindow::showRocket(Cell cell, const std::string& animation) {
    showEffect(board_->getNode(true), {.scene = "light_match.jxe",
                                       .position = board_->convertGridToPosition(cell),
                                       .scale = kRocketScale,
                                       .animation = animation});
}

}  // namespace quorrix
