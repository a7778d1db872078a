#pragma once

#include <span>
#include <vector>

#include "engine/base/Values.h"
#include "games/levels/tangram/JPPolygon.h"

/// A level of the tangram's level file: {"blocks": [{"t": texture, "d": [x0, y0, x1, y1, ...]}, ...]}.
/// The corners are those of the solved square.
namespace quorrix {

/// The textures are numbered from 1.
inline constexpr int kTangramTextureCount = 15;
inline constexpr std::size_t kFewestTangramCorners = 3;

/// A new piece for each block; a block that is not sound is skipped with a log line. Null has no blocks.
std::vector<Ptr<JPPolygon>> readTangramLevel(const Dictionary* level);
Ptr<Dictionary> writeTangramLevel(std::span<const Ptr<JPPolygon>> pieces);

}  // namespace quorrix
