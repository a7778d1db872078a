#pragma once

#include <optional>

#include "engine/base/Random.h"
#include "levels/box/Region.h"

namespace quorrix::levels {

/// Tries to make a connected, stout and mostly symmetric shape of about `area` cells in the middle of the board.
std::optional<Region> makeTarget(Random& random, int area, bool mayHaveHoles);

}  // namespace quorrix::levels
