/*
 * Measures a puzzle's pieces row by row at scale 1, then derives one scale for the whole tray from
 * the widest row. With that scale it walks the rows from top to bottom and notes the middle of
 * each piece, in the order of `pieces`.
 */
#include "games/common/level/Tray.h"

#include <algorithm>

namespace quorrix {
namespace {

/// Between two pieces, at scale 1.
constexpr float kGap = 30;
/// The puzzles' scenes enlarge the board's space this much.
constexpr float kBoardScale = 1.4f;
constexpr float kSideMargins = 20;

// Rounds the number of rows up: 7 pieces at 3 to a row give (7 + 2) / 3 = 3 rows, and no pieces
// give none. `piecesPerRow` divides, so it must be at least 1.
std::vector<Size> rowSizes(std::span<const Size> pieces, size_t piecesPerRow) {
    std::vector<Size> rows((pieces.size() + piecesPerRow - 1) / piecesPerRow);
    for (size_t index = 0; index < pieces.size(); ++index) {
        Size& row = rows[index / piecesPerRow];
        row.width += pieces[index].width + (index + 1 < pieces.size() ? kGap : 0);
        row.height = std::max(row.height, pieces[index].height);
    }
    return rows;
}

}  // namespace

Tray layOutTray(std::span<const Size> pieces, int piecesPerRow, float windowWidth) {
    Tray tray;
    const std::vector<Size> rows = rowSizes(pieces, piecesPerRow);
    if (rows.empty()) return tray;

    const float widest = std::ranges::max(rows, {}, &Size::width).width;
    // In a window 640 wide, a row of 1000 gets (640 / 1.4 - 20) / 1000, about 0.44, while a row of
    // 400 would get 1.09 and is held to 0.5.
    if (widest > 0) tray.scale = std::min(Tray::kLargestScale, (windowWidth / kBoardScale - kSideMargins) / widest);
    for (const Size& row : rows) tray.height += row.height * tray.scale;

    float y = (tray.height - rows.front().height * tray.scale) / 2;
    for (const Size& row : rows) {
        float x = -row.width * tray.scale / 2;
        for (int place = 0; place < piecesPerRow && tray.centers.size() < pieces.size(); ++place) {
            const float width = pieces[tray.centers.size()].width;
            tray.centers.push_back({x + tray.scale * width / 2, y});
            x += tray.scale * (width + kGap);
        }
        y -= row.height * tray.scale;
    }
    return tray;
}

}  // namespace quorrix
