#pragma once

#include <algorithm>
#include <array>

namespace quorrix {

/// Counts turns for the modes in which the board fills by itself. Both are switched off at present.
class GrowthClock {
public:
    /// Whether a cell grows after this turn.
    bool countTurn() {
        if (++turns_ != kTurnsOfStage[stage_]) return false;
        turns_ = 0;
        stage_ = std::min(stage_ + 1, kTurnsOfStage.size() - 1);
        return true;
    }

private:
    static constexpr std::array kTurnsOfStage{1, 10, 10, 10, 5};

    int turns_ = 0;
    size_t stage_ = 0;
};

}  // namespace quorrix
