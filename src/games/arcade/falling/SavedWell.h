#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/arcade/falling/FallingRules.h"
#include "games/common/board/Cell.h"

namespace quorrix::falling {

/// How far a game has come, besides its score. It starts as that of a new game.
struct Progress {
    int level = 1;
    int speed = 1;
    int garbageRows = 0;
    float garbageTimer = garbageInterval(0);
    float elapsed = 0;
    int clearedRows = 0;
};

/// A saved game of Falling Blocks. Its text is:
///
///     200 digits | type,x,y | level,speed,score,garbage rows,garbage timer,elapsed,cleared rows
///
/// Older texts end anywhere after the score. The piece's rotation is not kept.
struct SavedWell {
    std::vector<int> cells;
    int type = 0;
    Cell place;
    int score = 0;
    Progress progress;

    /// Nothing unless the whole text is sound.
    static std::optional<SavedWell> parse(std::string_view text);
    std::string text() const;
};

}  // namespace quorrix::falling
