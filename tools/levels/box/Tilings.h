#pragma once

#include <optional>
#include <vector>

#include "engine/base/Random.h"
#include "levels/box/Region.h"

namespace quorrix::levels {

/// Pieces where they lie in the solved shape.
using Tiling = std::vector<Region>;

/// Tries to cut a shape into pieces of these sizes, no two of them alike.
std::optional<Tiling> cutUp(const Region& target, const std::vector<int>& sizes, Random& random);

/// How hard the puzzle is: the placements that a methodical player has to try for each solution that there is.
int effortOf(const Region& target, const Tiling& tiling);

}  // namespace quorrix::levels
