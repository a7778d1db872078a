/*
 * Lets a level be painted on the game's own board and then played. openEditor loads the current
 * level with its colours and drops the pieces, strokes change the cells, and playPaintedLevel cuts
 * pieces out of the colours, stores the level and starts it. brush_ carries the state: kEditorOff
 * means play, any other value means editing.
 */
#include "data/GameUtils.h"
#include "engine/base/Text.h"
#include "games/levels/box/BoxLevel.h"
#include "games/levels/box/DragBlockPWindow.h"

namespace quorrix {
namespace {

/// The colour that "btn_1" to "btn_9" stand for.
std::optional<int> colorOfButton(const std::string& name) {
    const std::vector<std::string> parts = GameUtils::split(name, "_");
    const std::optional<int> color = parts.size() == 2 ? parseInt(parts[1]) : std::nullopt;
    // "btn_5" gives 5, while "btn_12" is no colour and gives nothing, so onButton passes it on to
    // the base class.
    return color && DBPMap::isColor(*color) ? color : std::nullopt;
}

}  // namespace

void DragBlockPWindow::onButton(const std::string& name, Node* node) {
    if (name == "btn_editor") {
        openEditor();
    } else if (name == "btn_close") {
        brush_ = kEditorOff;
        updateUI();
    } else if (name == "btn_test") {
        playPaintedLevel();
    } else if (name == "btn_map") {
        brush_ = kWallBrush;
    } else if (const std::optional<int> color = colorOfButton(name)) {
        brush_ = *color;
    } else {
        PuzzleScreen::onButton(name, node);
    }
}

void DragBlockPWindow::openEditor() {
    // Set before createBlocks, which leaves the colours on the board only while editing.
    brush_ = kNoBrushYet;
    updateUI();
    createBlocks();
    clearBlocks();
    onPiecesEdited();
}

void DragBlockPWindow::onEditorStroke(Stroke stroke, Vec2 point) {
    if (brush_ == kNoBrushYet) return;
    const Cell cell = cellUnder(point);
    const int value = board_->getBoxFlag(cell);
    if (stroke == Stroke::Began) strokeValue_ = strokeValueFrom(value);
    // A colour brush leaves cells below kEmptyCell alone, so only the wall brush can change a
    // wall.
    if (brush_ == kWallBrush || value >= kEmptyCell) board_->setBoxFlag(cell, strokeValue_);
    board_->getNode(false);

    if (stroke != Stroke::Ended) return;
    for (int piece = 0; piece < getPieceCount(); ++piece) {
        if (!isPlaced(piece)) layoutBlocks(blocks_[piece]);
    }
}

/// A stroke toggles the cell that it starts on, and gives every other cell the same value.
int DragBlockPWindow::strokeValueFrom(int value) const {
    if (brush_ == kWallBrush) {
        if (value == kOutside) return strokeValue_;
        return value == kEmptyCell ? DBPMap::kWall : kEmptyCell;
    }
    // A colour stroke that starts on a wall draws walls on the playable cells it crosses.
    if (value < kEmptyCell) return DBPMap::kWall;
    return value == brush_ ? kEmptyCell : brush_;
}

/// Each painted colour becomes a piece. The level lasts until the app ends, and its maker copies it from the log.
void DragBlockPWindow::playPaintedLevel() {
    clearBlocks();
    for (int color = 1; color <= DBPMap::kColorCount; ++color) {
        // A colour that is nowhere on the board gives a piece of width 0, which is left out.
        if (const Ptr<DBPBlock> piece = makeBlockFromMap(color); piece->getWidth() > 0) blocks_.push_back(piece);
    }
    // Stored before runGame, which ends the editing and builds the round anew.
    storeLevel(toDictionary());
    runGame();
}

Ptr<Dictionary> DragBlockPWindow::toDictionary() const { return BoxLevel::write(*board_, blocks_); }

Ptr<DBPBlock> DragBlockPWindow::makeBlockFromMap(int color) const {
    CellMap painted;
    board_->enumerateAllBox([&](Cell cell, int value) { painted[cell] = value; });
    CellMap cells;
    const Cell corner = cornerOfColor(painted, color, &cells);
    const Ptr<DBPBlock> piece = DBPBlock::create(color, *board_);
    for (const auto& [cell, value] : cells) {
        // Cells become relative to the corner: with a corner at {3, 4}, the painted cell {4, 4}
        // becomes {1, 0}.
        piece->setBoxFlag({cell.column - corner.column, cell.row - corner.row}, DBPBlock::kBox);
    }
    return piece;
}

}  // namespace quorrix
