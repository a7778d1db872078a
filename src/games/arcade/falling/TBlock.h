#pragma once

#include <array>

#include "engine/base/Color.h"
#include "games/arcade/falling/TMap.h"
#include "games/common/board/Piece.h"

namespace quorrix {

/// A four-cell piece that moves and turns in the well. A ghost is the outline that shows where a piece will land.
class TBlock : public Piece {
public:
    static constexpr int kRotations = 4;
    using Rotations = std::array<Shape, kRotations>;

    /// In rotation 0 at (0, 0). Null unless the type is 1 to 7.
    static Ptr<TBlock> create(int type, TMap& well, bool ghost);
    /// White for an unknown type.
    static Color3B colorByType(int type);

    /// These return whether the piece moved; one that did not is exactly as it was.
    bool moveDown() { return moveBy({0, 1}); }
    bool moveLeft() { return moveBy({-1, 0}); }
    bool moveRight() { return moveBy({1, 0}); }
    /// A turn that only a side wall hinders pushes the piece away from that wall.
    bool rotate();
    /// Moves down as far as it can, and returns by how many rows.
    int drop();

    /// The number of turns so far.
    int getRotateIndex() const { return rotateIndex_; }
    /// Does not test for collisions. The index is 0 or more.
    void setRotateIndex(int index);

    /// Also puts the root node on the piece's place in the well.
    Node* getNode() override;
    /// The outline of a ghost's cell, made if `node` is null, and visible if that cell is occupied.
    Ptr<Node> getBorderBrickNode(Cell cell, Ptr<Node> node) const;

protected:
    TBlock(int type, const Rotations& rotations, TMap& well);

private:
    Ptr<Node> makeCellNode(Cell cell) override;
    int skinOf(int) const override { return type() - 1; }

    bool moveBy(Cell step);
    void turnTo(int index);

    Rotations rotations_;
    int rotateIndex_ = 0;
    bool ghost_ = false;
};

}  // namespace quorrix
