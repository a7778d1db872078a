#pragma once

#include <span>
#include <vector>

#include "engine/base/Geometry.h"

namespace quorrix {

/// The polygon with every edge moved inwards by `margin`, and the edges that face down by up to `lip` more.
/// Empty when the polygon is too thin for that.
std::vector<Vec2> inset(std::span<const Vec2> contour, float margin, float lip);

}  // namespace quorrix
