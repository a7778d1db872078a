/*
 * Sets up the merging game on a square board of numbers: its scene, the rules for drawing and
 * turning pieces, and the piece's own way to rotate. The board, the piece and the window hand
 * these settings to `NumberBoard`, `NumberPiece` and `MergeScreen`, on which they are built.
 */
#include "games/grid/merge/DBMWindow.h"

#include "ui/layer/DialogManager.h"

namespace quorrix {
namespace {

constexpr int kSide = 6;
constexpr float kBoardScale = 1.0664f;
constexpr char kCellScene[] = "brick_mix.jxe";

constexpr GameInfo kInfo{.type = GameType::DragBlockMix,
                         .name = "dragblockmix",
                         .levelName = "level_blockmerge",
                         .scene = "ui_game_drag_brick_mix.jxe",
                         .clicksAfterGameOver = true};

constexpr Weighted kKinds[] = {{kPairKind, 0.5f}, {kCornerKind, 0.5f}, {kLineKind, 0.4f}, {kSingleKind, 0.1f}};
constexpr Weighted kTurns[] = {{0, 1}, {1, 1}};

// `degreesPerTurn` has to agree with `DBMBlock::rotate`, which moves the cells by a quarter turn.
constexpr MergeRules kRules{.topNumber = 9,
                            .kinds = WeightedTable(kKinds),
                            .highestKind = kCornerKind,
                            .turns = WeightedTable(kTurns),
                            .extraTurns = 0,
                            .degreesPerTurn = 90,
                            .dragLift = 60,
                            .soundsDragStart = false,
                            .placeEffect = "place_square.jxe",
                            .mergeEffect = "triplesquare.jxe",
                            .burstScale = 0.48f,
                            .noRoomTip = "没有可以放置的方块"};

}  // namespace

DBMMap::DBMMap() : NumberBoard(std::make_unique<SquareLattice>(kSide, kSide), kCellScene) {
    getNode(true)->setScale(kBoardScale);
}

DBMBlock::DBMBlock(int kind, NumberBoard& board) : NumberPiece(kind, board, kCellScene) {}

void DBMBlock::rotate() {
    // Built apart from the old cells, as turning in place could overwrite a number that has yet to
    // move. With S for `Shape::kSide`, the corner (0, 0) goes to (S - 1, 0), then (S - 1, S - 1),
    // then (0, S - 1), and the fourth turn brings it home. Each number travels with its cell.
    Cells turned;
    for (const auto& [cell, value] : cells()) turned[{Shape::kSide - 1 - cell.row, cell.column}] = value;
    setCells(std::move(turned));
}

DBMWindow* DBMWindow::getInstance() { return registeredOrNew<DBMWindow>("DBMWindow"); }

DBMWindow::DBMWindow() : MergeScreen(kInfo, kRules, make<DBMMap>()) {}

}  // namespace quorrix
