#pragma once

#include "content/scenes/Scene.h"
#include "content/scenes/SceneLibrary.h"

namespace quorrix::content {

/// Reads the `animations` and `skins` of all nodes onto the nodes that they change.
void readTimeline(Scene& scene, SceneLibrary& library);

/// Adds the default animation and skin, and the values and keys that the player needs but no author should write.
void completeTimeline(Scene& scene);

}  // namespace quorrix::content
