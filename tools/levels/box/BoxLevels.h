#pragma once

#include "engine/base/Random.h"
#include "levels/LevelSet.h"

namespace quorrix::levels {

/// The box puzzle's seven chapters, easiest first. No two levels have the same target, also not turned or mirrored.
LevelSet makeBoxLevelSet(Random& random);

}  // namespace quorrix::levels
