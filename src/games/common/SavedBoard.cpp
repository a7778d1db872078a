/*
 * Turns a saved game into text and back, with `SavedText` doing the splitting and joining. `parse`
 * checks the form alone, so a game still has to judge the cells and call `hasNoPiece` or
 * `hasPiece` before it uses `kind` or `matrix`.
 */
#include "games/common/SavedBoard.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "games/common/SavedText.h"
#include "games/common/board/Board.h"
#include "games/common/board/Piece.h"

namespace quorrix {
namespace {

enum Group { kCellGroup, kWaitingGroup, kScoreGroup, kGroups };

}  // namespace

std::optional<SavedBoard> SavedBoard::parse(std::string_view text) {
    const SavedText groups(text);
    const auto cells = groups.ints(kCellGroup), waiting = groups.ints(kWaitingGroup), score = groups.ints(kScoreGroup);
    if (groups.groupCount() != kGroups || !cells || !waiting || !score) return std::nullopt;
    if (score->size() != 1 || score->front() < 0) return std::nullopt;
    return SavedBoard{*cells, *waiting, score->front()};
}

std::string SavedBoard::textOf(const Board& board, const Piece* piece, int score) {
    std::vector<int> waiting = piece ? piece->values() : std::vector<int>();
    // The kind goes in front of the matrix; without a piece the group is just "-1,".
    waiting.insert(waiting.begin(), piece ? piece->type() : kNoPiece);
    return SavedText::ofGroups({SavedText::terminated(board.values()), SavedText::terminated(waiting), toText(score)});
}

bool SavedBoard::hasPiece(int highestKind, int highestValue) const {
    // The size comes first, since the minimum, the kind and the matrix need values to look at. The
    // minimum also rules out `kNoPiece`.
    return waiting.size() == 1 + Shape::kSide * Shape::kSide && std::ranges::min(waiting) >= 0 &&
           kind() <= highestKind && std::ranges::max(matrix()) <= highestValue;
}

}  // namespace quorrix
