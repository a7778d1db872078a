/*
 * Adapts the general board to levels: it keeps the store out of merges and writes a number on the
 * cells it shows. The search and the basic drawing stay with Board, and the overrides add to its
 * results.
 */
#include "games/arcade/tapmerge/SLTMap.h"

#include "engine/base/Text.h"
#include "engine/text/Label.h"
#include "scene/core/JXAnimNode.h"

namespace quorrix {
namespace {

constexpr int kSide = 6;
constexpr float kBoardScale = 1.333f;
constexpr float kStoreScale = 0.5f;

constexpr int kLabelTag = 100;
constexpr int kLabelZOrder = 10;
constexpr float kLabelFontSize = 12;

}  // namespace

SLTMap::SLTMap() : Board(std::make_unique<SquareLattice>(kSide, kSide), kCellScene) {
    getNode(true)->setScale(kBoardScale);
}

void SLTMap::getSideCanMixGrids(Cell cell, CellMap& group) const {
    // A temporary entry for the store blocks the search there. If the caller's group had one
    // already, emplace() reports false and that entry is kept.
    if (cell == kStore) return;
    // The search does not enter a cell that the group has already.
    const bool fenced = group.emplace(kStore, kEmptyCell).second;
    Board::getSideCanMixGrids(cell, group);
    if (fenced) group.erase(kStore);
}

void SLTMap::showCell(JXANIM::JXAnimNode& player, Cell cell, int value) {
    Board::showCell(player, cell, value);
    showLevel(player, value);
    if (cell == kStore) player.setScale(kStoreScale);
}

void SLTMap::showLevel(Node& holder, int level) {
    // Found again by its tag, so redrawing a cell changes the text and does not stack labels.
    Ptr<Label> label = dynamic_cast<Label*>(holder.getChildByTag(kLabelTag));
    if (!label) {
        label = make<Label>("", kLabelFontSize);
        label->setTextColor(withAlpha(kBlack));
        label->setTag(kLabelTag);
        label->setPosition(holder.getContentSize().vec() / 2.f);
        holder.addChild(label, kLabelZOrder);
    }
    label->setString(toText(level));
}

}  // namespace quorrix
