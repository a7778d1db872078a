#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/common/AnimationCounter.h"
#include "games/common/level/PuzzleScreen.h"
#include "games/levels/box/DBPBlock.h"
#include "games/levels/box/DBPMap.h"

namespace quorrix {

/// Box Puzzle: fill the level's shape with its pieces, in any arrangement that fits.
///
/// A piece that lies on the board is hidden, and the board's cells show it in its colour.
class DragBlockPWindow final : public PuzzleScreen {
public:
    /// The place of a piece that waits in the tray.
    static constexpr Cell kInTray{-100, -100};

    static DragBlockPWindow* getInstance();
    DragBlockPWindow();
    bool init() override;
    void runGame() override;

    DBPMap& getBoard() const { return *board_; }
    DBPBlock& getBlock(int index) const { return *blocks_[index]; }
    int getPieceCount() const override { return int(blocks_.size()); }
    /// The first piece of that colour, or `kNoPiece`.
    int findIndexByType(int color) const;

    void createBlocks() override;
    void clearBlocks();
    /// Puts one piece into the tray, or all of them when it is null.
    void layoutBlocks(DBPBlock* only);
    void moveBlockToButton(DBPBlock* piece, int /*slot*/) { layoutBlocks(piece); }

    /// The piece that a touch takes, or `kNoPiece`.
    int hitTestButton(Vec2 point, bool& onBoard) const;
    /// Hangs the held piece above and to the left of the finger. Its place is the cell under it, unless one is given.
    void updateBlock(Vec2 point, std::optional<Cell> forcedGrid = std::nullopt);
    /// `cornerOfColor` in the level's solution.
    Cell findCorrectGridOfBlock(int color, CellMap* cells = nullptr) const;

    // The editor, in which strokes paint walls and colours on the board

    /// The board and the pieces as a level of the level file.
    Ptr<Dictionary> toDictionary() const;
    /// A new piece with the shape of the board's cells of that colour.
    Ptr<DBPBlock> makeBlockFromMap(int color) const;

    // The moves of Square Blocks, which this game has too but no level calls for

    /// Empties the three middle rows.
    void crashThreeLines();
    /// Replaces one of the first three pieces with one of a drawn colour that none of them has.
    void createRandomBlock(int slot);
    void showRocket(Cell cell, const std::string& animation);

private:
    /// What the editor's strokes paint, besides the colours 1 to 9.
    enum Brush : int { kEditorOff = -1, kWallBrush = 0, kNoBrushYet = 100 };

    int pickUp(Vec2 point) override;
    void dragTo(Vec2 point) override { updateBlock(point); }
    bool canDrop() const override { return !board_->isCollideWithBlock(*blocks_[selected_]); }
    void drop() override;
    void returnToTray(int piece) override;
    bool isPlaced(int piece) const override { return !blocks_[piece]->getNode()->isVisible(); }
    bool isAtSolution(int piece) const override;
    void dragToSolution() override;
    std::optional<GuidePath> markSolution(int piece) override;
    void clearSolutionMarks() override;
    void revive() override { crashThreeLines(); }

    bool isEditing() const override { return brush_ != kEditorOff; }
    void onButton(const std::string& name, Node* node) override;
    void onEditorStroke(Stroke stroke, Vec2 point) override;
    void openEditor();
    void playPaintedLevel();
    int strokeValueFrom(int value) const;

    Cell cellUnder(Vec2 point) const;
    void paintCellsOf(const DBPBlock& piece, int value);
    void lift(DBPBlock& piece);
    void animateCells(const CellMap& cells, const char* animation);

    Ptr<DBPMap> board_ = make<DBPMap>();
    std::vector<Ptr<DBPBlock>> blocks_;
    CellMap solution_;
    CellMap guideCells_;
    AnimationCounter crashing_{[this] { board_->getNode(false); }};

    int brush_ = kEditorOff;
    int strokeValue_ = DBPMap::kWall;
};

}  // namespace quorrix
