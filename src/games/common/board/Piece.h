#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"
#include "games/common/board/Cell.h"
#include "games/common/board/Shapes.h"

namespace quorrix {

class Board;

/// A small matrix of cells that is moved over a board. Its cell (0, 0) lies at its root node's origin, and covers the
/// board cell `place()`. The root node starts as a child of the board's, and leaves the scene when the piece dies.
class Piece : public Ref {
public:
    using Cells = std::map<Cell, int, ReadingOrder>;

    /// Above the board's cells and the other pieces.
    static constexpr int kHeldZOrder = 20;

    ~Piece() override;

    int type() const { return type_; }
    Cell place() const { return place_; }
    int x() const { return place_.column; }
    int y() const { return place_.row; }
    void setXY(Cell place) { place_ = place; }

    /// Every cell of the matrix, the empty ones too.
    const Cells& cells() const { return cells_; }
    /// `kOutside` beyond the matrix, where writing does nothing.
    virtual int getBoxFlag(Cell cell) const;
    virtual void setBoxFlag(Cell cell, int value);
    void enumerateAllBox(const std::function<void(Cell, int value)>& callback) const;
    /// A 4 x 4 matrix in reading order, as games save it.
    std::vector<int> values() const;
    void setValues(const std::vector<int>& values);
    /// The board cells that the piece's occupied cells cover, with the piece's values.
    Cells coveredCells() const;

    /// The root node, with the cell nodes brought up to date.
    virtual Node* getNode();
    /// The box around the visible cells in the root node's space; all zero when there is none.
    Rect getBoundBox() const;
    /// Moves the root node so that the middle of the visible cells lies on a point of its parent's space.
    void centerOn(Vec2 point);
    /// Takes the root node under `holder` and centres the piece on a point of its space.
    void restOn(Node& holder, Vec2 point = {});
    /// Holds the piece's middle `lift` above a point of the world, and takes the place on the board that lies under it.
    void holdAbove(Vec2 worldPoint, float lift);

protected:
    /// Starts without cells. The board must outlive the piece.
    Piece(int type, Board& board, std::string cellScene);

    /// Makes the matrix 4 x 4, with 1 in the shape's cells and 0 in the others.
    void setShape(Shape shape);
    void setCells(Cells cells);
    /// Adds the cell if the piece does not hold it.
    void putCell(Cell cell, int value);
    Board& board() const { return board_; }

    /// By default a player of the cell scene, which `showCell` gives its skin.
    virtual Ptr<Node> makeCellNode(Cell cell);
    virtual int skinOf(int value) const { return value - 1; }

private:
    void showCell(Cell cell, int value);

    int type_;
    Board& board_;
    std::string cellScene_;
    Cell place_;
    Cells cells_;
    std::map<Cell, Ptr<Node>> nodes_;
    Ptr<Node> root_ = make<Node>();
    bool dirty_ = true;
};

}  // namespace quorrix
