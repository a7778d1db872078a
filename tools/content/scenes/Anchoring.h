#pragma once

#include "content/scenes/Scene.h"

namespace quorrix::content {

/// Turns `pin`, `stretch` and `size` into positions from the parent's corner, sizes, and layout components.
void anchorNodes(Scene& scene);

}  // namespace quorrix::content
