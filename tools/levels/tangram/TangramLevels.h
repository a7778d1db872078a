#pragma once

#include "engine/base/Random.h"
#include "levels/LevelSet.h"

namespace quorrix::levels {

/// All chapters, easiest first. No level has the pieces of another, also not turned or mirrored.
LevelSet makeTangramLevelSet(Random& random);

}  // namespace quorrix::levels
