#pragma once

#include <limits>
#include <vector>

#include "engine/base/Values.h"
#include "games/common/board/Cell.h"
#include "games/common/board/Piece.h"

namespace quorrix {

class DBPBlock;

/// One level of "box_puzzle.dat":
///
///     {"map": [-2, -2, 3, 3, ...], "blocks": [{"t": 3, "w": 2, "h": 2, "d": [1, 1, 0, 1]}, ...]}
///
/// "map" is the solved board row by row. A piece has a colour, a width, and its cells row by row.
struct BoxLevel {
    struct Block {
        int color;
        Piece::Cells cells;
    };

    /// The cells that the level gives a value.
    CellMap map;
    /// In the order of the tray.
    std::vector<Block> blocks;

    /// A null level is empty. A piece that is not sound is left out, and a level in which two pieces have one colour
    /// is empty, each with a line in the log that names the level by its `index` in the file.
    static BoxLevel read(const Dictionary* level, int index);
    static Ptr<Dictionary> write(const Board& board, const std::vector<Ptr<DBPBlock>>& pieces);
};

inline constexpr Cell kNowhere{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};

/// The smallest column and row among the cells of that colour, or `kNowhere`. Those cells are added to `found`.
Cell cornerOfColor(const CellMap& map, int color, CellMap* found);

}  // namespace quorrix
