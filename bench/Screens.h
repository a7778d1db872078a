#pragma once

#include <string>
#include <vector>

#include "Meters.h"

namespace quorrix::bench {

/// Times are in milliseconds; those of frames are the 99th percentile.
struct ScreenFigures {
    std::string name;
    /// From the tap on its card to its first picture; 0 for the menu.
    double opening = 0;
    double frame = 0;
    int drawCalls = 0;
    Stillness still;
};

/// Plays the menu and every game at their busiest, each with a dialog sliding over it at the end.
std::vector<ScreenFigures> measureScreens();
/// The bytes by which the heap grows while 1,000 screens are opened and closed.
long measureGrowth();

}  // namespace quorrix::bench
