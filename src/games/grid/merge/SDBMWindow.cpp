/*
 * Sets up the merge game on a hexagonal board, where pieces are straight lines of up to three
 * numbers. MergeScreen runs the turns and takes its numbers from the rules here; the block adds
 * its own way of turning, which lays the same numbers along another direction.
 */
#include "games/grid/merge/SDBMWindow.h"

#include "ui/layer/DialogManager.h"

namespace quorrix {
namespace {

constexpr char kCellScene[] = "brick_six_mix.jxe";

constexpr GameInfo kInfo{.type = GameType::SixDragBlockMix,
                         .name = "sixdragblockmix",
                         .levelName = "level_hexmerge",
                         .scene = "ui_game_drag_brick_mix_six.jxe",
                         .clicksAfterGameOver = true};

constexpr Weighted kKinds[] = {{kPairKind, 0.5f}, {kLineKind, 0.4f}, {kSingleKind, 0.1f}};
// With the extra turn a new piece is turned two to seven times, and seven lead back to direction
// 1. Direction 2 has a weight of 1 in 3.5, the others 0.5 each.
constexpr Weighted kTurns[] = {{1, 1}, {2, 0.5f}, {3, 0.5f}, {4, 0.5f}, {5, 0.5f}, {6, 0.5f}};

// MergeScreen keeps a reference to these rules, so they must outlive the window.
constexpr MergeRules kRules{.topNumber = 7,
                            .kinds = WeightedTable(kKinds),
                            .highestKind = kCornerKind - 1,
                            .turns = WeightedTable(kTurns),
                            .extraTurns = 1,
                            .degreesPerTurn = 60,
                            .dragLift = 80,
                            .soundsDragStart = true,
                            .placeEffect = "place_hex.jxe",
                            .mergeEffect = "triplehex.jxe",
                            .burstScale = 1,
                            .noRoomTip = "没有可以放置的六角"};

constexpr int kLineLength = 3;
// Each direction and the one three places on hold the same cells in reverse, so the three turns of
// a tap swap the ends of a line.
constexpr Cell kLineOfRotation[][kLineLength] = {
    {{0, 0}, {1, 1}, {2, 2}},  // down to the right
    {{0, 0}, {0, 1}, {0, 2}},  // down to the left
    {{2, 0}, {1, 0}, {0, 0}},  // to the left
    {{2, 2}, {1, 1}, {0, 0}},  // up to the left
    {{0, 2}, {0, 1}, {0, 0}},  // up to the right
    {{0, 0}, {1, 0}, {2, 0}},  // to the right
};

}  // namespace

SDBMMap::SDBMMap() : NumberBoard(std::make_unique<HexLattice>(), kCellScene) {}

SDBMBlock::SDBMBlock(int kind, NumberBoard& board) : NumberPiece(kind, board, kCellScene) {}

void SDBMBlock::rotate() {
    // Runs from 1 to 6 and then back to 1.
    rotation_ = rotation_ % int(std::size(kLineOfRotation)) + 1;
    // Read only once, because numbers() goes by reading order: after a turn to direction 4 it
    // would give the line backwards.
    if (line_.empty()) line_ = numbers();
    // A shorter line is filled up with empty cells, so a pair turned from direction 1 to 4 moves
    // from the first two cells of the diagonal to the last two.
    line_.resize(kLineLength, kEmptyCell);
    // Drops the old direction's cells, which the new one may not overwrite.
    setShape({});
    for (int i = 0; i < kLineLength; ++i) setBoxFlag(kLineOfRotation[rotation_ - 1][i], line_[i]);
}

SDBMWindow* SDBMWindow::getInstance() { return registeredOrNew<SDBMWindow>("SDBMWindow"); }

SDBMWindow::SDBMWindow() : MergeScreen(kInfo, kRules, make<SDBMMap>()) {}

}  // namespace quorrix
