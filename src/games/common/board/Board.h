#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "games/common/board/Cell.h"
#include "games/common/board/Lattice.h"

namespace quorrix {

class Piece;
namespace JXANIM {
class JXAnimNode;
}

/// A grid of int cells with one scene player for each. Writing a cell does not show it: `getNode(false)` does.
class Board : public Ref {
public:
    ~Board() override;

    const Lattice& lattice() const { return *lattice_; }
    int width() const { return lattice_->width(); }
    int height() const { return lattice_->height(); }
    Vec2 convertGridToPosition(Cell cell) const { return lattice_->positionOf(cell); }
    Cell convertPositionToGrid(Vec2 position) const { return lattice_->cellAt(position); }
    bool isGridVariable(Cell cell) const { return lattice_->contains(cell); }

    /// Empties every cell.
    virtual void resetData();
    /// `kOutside` for a cell that the board does not have; writing one does nothing.
    int getBoxFlag(Cell cell) const;
    void setBoxFlag(Cell cell, int value);
    void enumerateAllBox(const std::function<void(Cell, int value)>& callback) const;
    std::vector<Cell> emptyCells() const;
    /// Nothing on a full board.
    std::optional<Cell> randomEmptyCell() const;

    /// The whole array in reading order, as games save it.
    std::vector<int> values() const;
    void setValues(const std::vector<int>& values);
    /// Whether there is a value for each cell of the array, and `isValid` holds for those that the board has.
    bool accepts(const std::vector<int>& values, const std::function<bool(int)>& isValid) const;

    // Pieces

    /// Whether the piece covers a cell that is taken or missing. `onlyOutside` tells whether all such cells lie to the
    /// left or right of the board.
    bool isCollideWithBlock(const Piece& piece, bool* onlyOutside = nullptr) const;
    /// Whether there is any place where the piece, turned as it is, does not collide.
    bool hasRoomFor(const Piece& piece) const;

    // Lines

    std::vector<Lattice::Line> fullLines(LineDirection direction) const;
    bool isFullLine(int row) const { return isFull(lattice_->lineThrough(LineDirection::Row, {0, row})); }
    bool isFullColumn(int column) const { return isFull(lattice_->lineThrough(LineDirection::Column, {column, 0})); }
    /// These add the cells of every full line to `out`, empty them if asked to, and return the number of lines.
    int getFullLineBoxes(CellMap& out, bool clear) { return collectFullLines(LineDirection::Row, out, clear); }
    int getFullColumnBoxes(CellMap& out, bool clear) { return collectFullLines(LineDirection::Column, out, clear); }
    /// The middle cell of the line through `cell`, or the one just past the middle.
    Cell getCenterGridOfLine(LineDirection direction, Cell cell) const;
    /// Whether anything lies in the top row.
    bool isFristHaveBox() const;
    /// Removes the rows and lets what lies above them fall.
    void dropDownBoxes(const std::set<int>& rows);
    /// Gives `row` and each row above it the contents of the row `distance` higher.
    void dropDownBoxes(int row, int distance);

    // Groups

    /// Adds the cells of the same value that connect to `cell` by their edges, and `cell` too unless it is alone.
    /// Cells that are in `out` already are not searched from. Those added are also appended to `order`.
    void getSideCanMixGrids(Cell cell, CellMap& out, std::vector<Cell>* order = nullptr) const;
    void getCanMixGrids(Cell cell, CellMap& out, std::vector<Cell>* order = nullptr) const {
        getSideCanMixGrids(cell, out, order);
    }
    /// Adds the occupied cells among `cell` and all that touch it.
    void getAroundGrids(Cell cell, CellMap& out, std::vector<Cell>* order = nullptr) const;

    // On screen

    /// The root node; unless `nodeOnly`, the cell players are first brought up to date if anything was written.
    Node* getNode(bool nodeOnly);
    /// Brings the cell players up to date whether or not anything was written.
    void redraw();
    /// Null before the first refresh, and beyond the array.
    JXANIM::JXAnimNode* getBoxNode(Cell cell) const;

protected:
    Board(std::unique_ptr<const Lattice> lattice, std::string cellScene);

    /// Hides an empty cell's player, and gives an occupied one's its skin.
    void dressCell(JXANIM::JXAnimNode& player, int value) const;
    /// By default dresses the player and plays its "default".
    virtual void showCell(JXANIM::JXAnimNode& player, Cell cell, int value);
    virtual int skinOf(int value) const { return value - 1; }
    /// Where the cell players go.
    virtual Node& cellLayer() { return *root_; }

    bool isFull(const Lattice::Line& line) const;
    int collectFullLines(LineDirection direction, CellMap& out, bool clear);

private:
    size_t indexOf(Cell cell) const { return cell.row * width() + cell.column; }
    bool collidesAt(const Piece& piece, Cell place, bool* onlyOutside) const;

    std::unique_ptr<const Lattice> lattice_;
    std::string cellScene_;
    std::vector<int> values_;
    std::vector<Ptr<JXANIM::JXAnimNode>> players_;
    Ptr<Node> root_ = make<Node>();
    bool dirty_ = true;
};

}  // namespace quorrix
