/*
 * Keeps a piece's cell values apart from the nodes that draw them. Writes to the matrix just mark
 * it dirty; `getNode` then brings the nodes in line, so code that shows or measures the piece has
 * to go through it first. Dragging runs from `holdAbove` through `restOn` and `centerOn`, and ends
 * by reading the board place back from the root's position.
 */
#include "games/common/board/Piece.h"

#include <optional>

#include "data/GameUtils.h"
#include "engine/base/Text.h"
#include "games/common/board/Board.h"
#include "scene/core/JXACreator.h"
#include "scene/core/JXAnimNode.h"

namespace quorrix {

Piece::Piece(int type, Board& board, std::string cellScene)
    : type_(type), board_(board), cellScene_(std::move(cellScene)) {
    board.getNode(true)->addChild(root_);
}

Piece::~Piece() { root_->removeFromParent(); }

int Piece::getBoxFlag(Cell cell) const {
    const auto found = cells_.find(cell);
    return found == cells_.end() ? kOutside : found->second;
}

void Piece::setBoxFlag(Cell cell, int value) {
    // `putCell` would add a missing cell, so this check keeps the matrix at its present size.
    if (cells_.contains(cell)) putCell(cell, value);
}

void Piece::putCell(Cell cell, int value) {
    cells_[cell] = value;
    dirty_ = true;
}

void Piece::enumerateAllBox(const std::function<void(Cell, int)>& callback) const {
    for (const auto& [cell, value] : cells_) callback(cell, value);
}

std::vector<int> Piece::values() const {
    std::vector<int> values;
    for (const auto& [cell, value] : cells()) values.push_back(value);
    return values;
}

void Piece::setValues(const std::vector<int>& values) {
    // Value 6 goes to column 2, row 1. Values for cells that the piece does not hold are dropped
    // by `setBoxFlag`.
    for (int i = 0; i < int(values.size()); ++i) setBoxFlag({i % Shape::kSide, i / Shape::kSide}, values[i]);
}

Piece::Cells Piece::coveredCells() const {
    Cells covered;
    for (const auto& [cell, value] : cells_) {
        if (value != kEmptyCell) covered[place_ + cell] = value;
    }
    return covered;
}

void Piece::setShape(Shape shape) {
    Cells cells;
    for (int row = 0; row < Shape::kSide; ++row) {
        for (int column = 0; column < Shape::kSide; ++column) cells[{column, row}] = shape.has({column, row});
    }
    setCells(std::move(cells));
}

void Piece::setCells(Cells cells) {
    cells_ = std::move(cells);
    dirty_ = true;
}

Node* Piece::getNode() {
    if (std::exchange(dirty_, false)) {
        // Hiding all nodes first clears cells that became empty or left the matrix; the nodes stay
        // cached for later use.
        for (const auto& [cell, node] : nodes_) node->setVisible(false);
        for (const auto& [cell, value] : cells_) {
            if (value != kEmptyCell) showCell(cell, value);
        }
    }
    return root_;
}

Ptr<Node> Piece::makeCellNode(Cell) { return JXANIM::JXACreator::getInstance()->createAnimNode(cellScene_); }

void Piece::showCell(Cell cell, int value) {
    if (!nodes_.contains(cell)) {
        const Ptr<Node> made = makeCellNode(cell);
        // Nothing is cached on failure, so the next redraw tries again.
        if (!made) return;
        made->setPosition(board_.lattice().offsetOf(cell));
        root_->addChild(made);
        nodes_[cell] = made;
    }
    Node* node = nodes_[cell];
    node->setVisible(true);
    if (auto* player = dynamic_cast<JXANIM::JXAnimNode*>(node)) player->useSkin(toText(skinOf(value)));
}

Rect Piece::getBoundBox() const {
    std::optional<Rect> bounds;
    for (const auto& [cell, node] : nodes_) {
        if (!node->isVisible()) continue;
        const Rect box = GameUtils::getBoundBox(node);
        bounds = bounds ? bounds->united(box) : box;
    }
    return bounds.value_or(Rect());
}

void Piece::centerOn(Vec2 point) {
    Node* root = getNode();
    // The box is in the root's own space, so its centre is scaled before the subtraction: with the
    // centre at (12, 0), scale 0.5 and point (100, 50), the root goes to (94, 50).
    root->setPosition(point - getBoundBox().center() * root->getScale());
}

void Piece::restOn(Node& holder, Vec2 point) {
    if (getNode()->getParent() != &holder) holder.addChild(root_);
    centerOn(point);
}

void Piece::holdAbove(Vec2 worldPoint, float lift) {
    Node& boardNode = *board_.getNode(true);
    root_->setLocalZOrder(kHeldZOrder);
    restOn(boardNode, boardNode.convertToNodeSpace(worldPoint) + Vec2(0, lift));
    // Cell (0, 0) lies at the root's origin, so the place can be read only once the piece has been
    // centred.
    place_ = board_.convertPositionToGrid(root_->getPosition());
}

}  // namespace quorrix
