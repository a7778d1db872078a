#pragma once

#include <span>
#include <vector>

#include "engine/base/Geometry.h"

namespace quorrix {

/// Where a puzzle's pieces wait: in rows under the board, at half their size or as much smaller as the window needs.
/// Lengths are in the board's space.
struct Tray {
    static constexpr float kLargestScale = 0.5f;

    float scale = kLargestScale;
    /// Of all rows together.
    float height = 0;
    /// The middle of each piece, measured from the middle of the tray.
    std::vector<Vec2> centers;
};

/// `pieces` are the sizes of their boxes at scale 1.
Tray layOutTray(std::span<const Size> pieces, int piecesPerRow, float windowWidth);

}  // namespace quorrix
