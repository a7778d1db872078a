#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace quorrix::levels {

/// A filled polygon on a square of 10 x 10 units, with y pointing up.
struct Patch {
    std::vector<Vec2> corners;
    /// Any number from 1 on; equal numbers get equal colours.
    int color;
};

struct Level {
    /// Its object in the level file, in one line.
    std::string json;
    /// How it looks when solved.
    std::vector<Patch> picture;
};

using LevelSet = std::vector<Level>;

/// The level file, with a line for each level.
std::string levelFileOf(const LevelSet& levels);
/// An SVG of all the pictures, two rows to a chapter.
std::string contactSheetOf(const LevelSet& levels);

/// "[1,2,3]"
std::string jsonList(const std::vector<int>& numbers);
std::string jsonList(const std::vector<std::string>& items);

}  // namespace quorrix::levels
