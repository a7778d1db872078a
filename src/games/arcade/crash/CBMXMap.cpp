#include "games/arcade/crash/CBMXMap.h"

#include <algorithm>
#include <array>

#include "scene/core/JXAnimNode.h"

namespace quorrix {
namespace {

constexpr int kSide = 10;
constexpr float kScale = 0.985f;
/// The weight of the colour table's last colour, by level.
constexpr float kLastColorWeights[] = {1, 1.1f, 1.3f, 1.5f, 1.7f, 2};

bool isInDefault(const JXANIM::JXAnimNode& player) {
    return player.currentAnimation() && player.currentAnimation()->name() == "default";
}

}  // namespace

CBMXMap::CBMXMap() : CrashBoard(kSide, kSide, kScale, "brick_cb_x.jxe") { resetData(); }

void CBMXMap::resetData() {
    colorRow_ = 0;
    for (int column = 0; column < width(); ++column) {
        for (int row = 0; row < height(); ++row) setBoxFlag({column, row}, drawColor());
    }
}

// Every level draws over the total of the even weights, so all colours stay equally likely.
int CBMXMap::drawColor() const {
    auto colors = std::to_array(kEvenColors);
    colors.back().weight = kLastColorWeights[std::clamp<int>(colorRow_, 0, std::size(kLastColorWeights) - 1)];
    return WeightedTable(colors, kEvenColors).draw();
}

bool CBMXMap::isEmptyColumn(int column) const {
    return std::ranges::all_of(lattice().lineThrough(LineDirection::Column, {column, 0}),
                               [this](Cell cell) { return getBoxFlag(cell) == kEmptyCell; });
}

std::vector<Cell> CBMXMap::closeColumn() {
    int gap = 0;
    while (gap < width() && !isEmptyColumn(gap)) ++gap;

    std::vector<Cell> moved;
    for (int column = gap + 1; column < width(); ++column) {
        for (Cell cell{column, 0}; cell.row < height(); ++cell.row) {
            if (getBoxFlag(cell) == kEmptyCell) continue;
            setBoxFlag({column - 1, cell.row}, getBoxFlag(cell));
            setBoxFlag(cell, kEmptyCell);
            moved.push_back(cell);
        }
    }
    return moved;
}

JXANIM::JXAnimNode* CBMXMap::getElementNode(Cell cell) {
    getNode(false);
    return getBoxNode(cell);
}

// "default" is the bounce of a cell that has landed, so the cells that rest must not play it again.
void CBMXMap::showCell(JXANIM::JXAnimNode& player, Cell cell, int value) {
    dressCell(player, value);
    if (shown_.insert(cell).second || !isInDefault(player)) player.playAnimation("default");
}

}  // namespace quorrix
