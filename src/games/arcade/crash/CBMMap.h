#pragma once

#include "games/arcade/crash/CrashBoard.h"

namespace quorrix {

/// The timed game's board: 7 x 8, and always full.
class CBMMap final : public CrashBoard {
public:
    CBMMap();

    /// Lays out the opening: four stripes, each two rows of one colour.
    void resetData() override;
    /// Always refills. The new colours come stacked above the board: the lowest from row -1, the next from -2.
    void fillColumn(int column, Moves& moves);
    /// Paints three cells, one above the other, in one colour.
    void makeRandomMatch();

private:
    int drawColor() const override { return WeightedTable(kEvenColors).draw(); }
};

}  // namespace quorrix
