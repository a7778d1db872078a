/*
 * Keeps the level of one single and draws it under a root node, which the constructor hangs on the
 * board and the destructor takes off. Changing the level only marks the drawing as stale, so
 * setType() has to be followed by getNode() to be seen.
 */
#include "games/arcade/tapmerge/SLTBLOCK.h"

#include <utility>

#include "engine/base/Text.h"
#include "games/common/board/Shapes.h"
#include "ui/SceneParts.h"

namespace quorrix {
namespace {

bool isLevel(int value) { return value >= 1 && value <= SLTMap::kTopLevel; }

}  // namespace

Ptr<SLTBLOCK> SLTBLOCK::create(int level, SLTMap& board) {
    auto single = make<SLTBLOCK>(level, board);
    single->getNode();
    return single;
}

SLTBLOCK::SLTBLOCK(int level, SLTMap& board) : level_(level) { board.getNode(true)->addChild(root_); }

SLTBLOCK::~SLTBLOCK() { root_->removeFromParent(); }

Color3B SLTBLOCK::colorByType(int level) { return isLevel(level) ? colorOfNumber(level) : kWhite; }

// Skins count from zero, so level 1 gives 0 and level 7 gives 6.
int SLTBLOCK::colorIndexByType(int level) { return isLevel(level) ? level - 1 : -1; }

void SLTBLOCK::setType(int level) {
    level_ = level;
    dirty_ = true;
}

Node* SLTBLOCK::getNode() {
    // Reads and clears the mark together; it starts out true, so the first call draws.
    if (!std::exchange(dirty_, false)) return root_;
    if (!player_) {
        player_ = loadScene(SLTMap::kCellScene);
        root_->addChild(player_);
    }
    if (player_) player_->useSkin(toText(colorIndexByType(level_)));
    SLTMap::showLevel(*root_, level_);
    return root_;
}

}  // namespace quorrix
