/*
 * Keeps a value and a scene player for each cell of a lattice, both in reading order, and answers
 * questions about collisions, full lines and groups of equal cells. The lattice decides which
 * cells exist and which are neighbours, so nothing here depends on the board's shape. A write
 * merely marks the board as dirty; the players follow at the next `getNode(false)` or `redraw`.
 */
#include "games/common/board/Board.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "games/common/board/Piece.h"
#include "scene/core/JXACreator.h"
#include "scene/core/JXAnimNode.h"

namespace quorrix {

using JXANIM::JXAnimNode;

Board::Board(std::unique_ptr<const Lattice> lattice, std::string cellScene)
    : lattice_(std::move(lattice)),
      cellScene_(std::move(cellScene)),
      values_(lattice_->cells().size(), kEmptyCell),
      players_(values_.size()) {}

Board::~Board() { root_->removeFromParent(); }

void Board::resetData() {
    std::ranges::fill(values_, kEmptyCell);
    dirty_ = true;
}

int Board::getBoxFlag(Cell cell) const { return lattice_->contains(cell) ? values_[indexOf(cell)] : kOutside; }

void Board::setBoxFlag(Cell cell, int value) {
    if (!lattice_->contains(cell)) return;
    values_[indexOf(cell)] = value;
    dirty_ = true;
}

void Board::enumerateAllBox(const std::function<void(Cell, int)>& callback) const {
    for (const Cell cell : lattice_->cells()) callback(cell, getBoxFlag(cell));
}

std::vector<Cell> Board::emptyCells() const {
    std::vector<Cell> cells = lattice_->cells();
    // A cell of the array that the lattice lacks reads as `kOutside`, so it is not taken for an
    // empty one.
    std::erase_if(cells, [this](Cell cell) { return getBoxFlag(cell) != kEmptyCell; });
    return cells;
}

std::optional<Cell> Board::randomEmptyCell() const {
    const std::vector<Cell> empty = emptyCells();
    if (empty.empty()) return std::nullopt;
    return empty[Random::shared().between(0, int(empty.size()) - 1)];
}

std::vector<int> Board::values() const {
    std::vector<int> values;
    for (const Cell cell : lattice_->cells()) values.push_back(getBoxFlag(cell));
    return values;
}

void Board::setValues(const std::vector<int>& values) {
    for (const Cell cell : lattice_->cells()) {
        if (indexOf(cell) < values.size()) setBoxFlag(cell, values[indexOf(cell)]);
    }
}

bool Board::accepts(const std::vector<int>& values, const std::function<bool(int)>& isValid) const {
    return values.size() == values_.size() && std::ranges::all_of(lattice_->cells(), [&](Cell cell) {
               return !lattice_->contains(cell) || isValid(values[indexOf(cell)]);
           });
}

bool Board::isCollideWithBlock(const Piece& piece, bool* onlyOutside) const {
    return collidesAt(piece, piece.place(), onlyOutside);
}

bool Board::collidesAt(const Piece& piece, Cell place, bool* onlyOutside) const {
    bool collides = false;
    bool collidesWithin = false;
    for (const auto& [offset, value] : piece.cells()) {
        const Cell cell = place + offset;
        // A place beyond the board reads as `kOutside`, which is not empty, so it collides like a
        // taken cell.
        if (value == kEmptyCell || getBoxFlag(cell) == kEmptyCell) continue;
        collides = true;
        collidesWithin |= cell.column >= 0 && cell.column < width();
    }
    // A hit above or below the board counts as within, since only columns are compared. This is
    // also true when nothing collides, so look at the result first.
    if (onlyOutside) *onlyOutside = !collidesWithin;
    return collides;
}

bool Board::hasRoomFor(const Piece& piece) const {
    // Starts beyond the top left corner, because a piece may fit with the empty part of its matrix
    // hanging over the edge.
    for (int row = -Shape::kSide; row < height(); ++row) {
        for (int column = -Shape::kSide; column < width(); ++column) {
            if (!collidesAt(piece, {column, row}, nullptr)) return true;
        }
    }
    return false;
}

bool Board::isFull(const Lattice::Line& line) const {
    return !line.empty() && std::ranges::none_of(line, [this](Cell cell) { return getBoxFlag(cell) == kEmptyCell; });
}

std::vector<Lattice::Line> Board::fullLines(LineDirection direction) const {
    auto lines = lattice_->lines(direction);
    std::erase_if(lines, [this](const Lattice::Line& line) { return !isFull(line); });
    return lines;
}

// A cell where a full row and a full column cross enters `out` once, though both lines are
// counted. To take both directions, collect the first without clearing: emptied rows would leave
// no column full.
int Board::collectFullLines(LineDirection direction, CellMap& out, bool clear) {
    const auto lines = fullLines(direction);
    for (const auto& line : lines) {
        for (const Cell cell : line) {
            out[cell] = getBoxFlag(cell);
            if (clear) setBoxFlag(cell, kEmptyCell);
        }
    }
    return int(lines.size());
}

Cell Board::getCenterGridOfLine(LineDirection direction, Cell cell) const {
    const Lattice::Line line = lattice_->lineThrough(direction, cell);
    return line.empty() ? cell : line[line.size() / 2];
}

bool Board::isFristHaveBox() const {
    return std::any_of(values_.begin(), values_.begin() + width(), [](int value) { return value != kEmptyCell; });
}

void Board::dropDownBoxes(const std::set<int>& rows) {
    // The set runs from top to bottom. Removing row 3 moves nothing below it, so row 5 is still in
    // its place; removing 5 first would have shifted row 3 to 4.
    for (const int row : rows) dropDownBoxes(row, 1);
}

void Board::dropDownBoxes(int row, int distance) {
    // Goes upwards, so that a row is read before it is overwritten. With distance 2, row 5 takes
    // row 3, while rows 1 and 0 become empty.
    for (; row >= 0; --row) {
        for (int column = 0; column < width(); ++column) {
            const int above = getBoxFlag({column, row - distance});
            setBoxFlag({column, row}, above == kOutside ? kEmptyCell : above);
        }
    }
}

// Searches depth first, with `out` marking what was visited. The start is added when a neighbour
// finds it again: from the first of three equal cells in a row, `order` becomes second, first,
// third.
void Board::getSideCanMixGrids(Cell cell, CellMap& out, std::vector<Cell>* order) const {
    const int value = getBoxFlag(cell);
    if (value <= kEmptyCell) return;
    // Sorted, so `order` does not depend on how the lattice lists its sides.
    std::set<Cell> equals;
    for (const Cell side : lattice_->sides()) {
        if (getBoxFlag(cell + side) == value) equals.insert(cell + side);
    }
    for (const Cell equal : equals) {
        if (!out.emplace(equal, value).second) continue;
        if (order) order->push_back(equal);
        getSideCanMixGrids(equal, out, order);
    }
}

void Board::getAroundGrids(Cell cell, CellMap& out, std::vector<Cell>* order) const {
    for (const Cell step : lattice_->surroundings()) {
        const int value = getBoxFlag(cell + step);
        if (value > kEmptyCell && out.emplace(cell + step, value).second && order) order->push_back(cell + step);
    }
}

Node* Board::getNode(bool nodeOnly) {
    if (!nodeOnly && dirty_) redraw();
    return root_;
}

void Board::redraw() {
    dirty_ = false;
    for (const Cell cell : lattice_->cells()) {
        Ptr<JXAnimNode>& player = players_[indexOf(cell)];
        if (!player) {
            player = JXANIM::JXACreator::getInstance()->createAnimNode(cellScene_);
            cellLayer().addChild(player);
        }
        if (!player) continue;
        player->setPosition(convertGridToPosition(cell));
        // Reads the array itself, as `getBoxFlag` would give `kOutside` for a cell that the
        // lattice lacks, and `dressCell` would show its player.
        showCell(*player, cell, values_[indexOf(cell)]);
    }
}

void Board::showCell(JXAnimNode& player, Cell, int value) {
    dressCell(player, value);
    player.playAnimation("default");
}

void Board::dressCell(JXAnimNode& player, int value) const {
    player.setVisible(value != kEmptyCell);
    if (value <= kEmptyCell) return;
    // Most cells of a refresh are as they were.
    const std::string skin = toText(skinOf(value));
    if (player.skinByName(skin) != player.currentSkin()) player.useSkin(skin);
}

JXAnimNode* Board::getBoxNode(Cell cell) const {
    // The qualified call skips an override, so a cell that is in the array but not in a hexagon
    // still gives its player.
    return lattice_->Lattice::contains(cell) ? players_[indexOf(cell)].get() : nullptr;
}

}  // namespace quorrix
