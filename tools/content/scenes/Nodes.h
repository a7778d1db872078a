#pragma once

#include "content/scenes/Scene.h"
#include "content/scenes/SceneLibrary.h"

namespace quorrix::content {

/// Builds the scene's tree from its expanded source, with each node as it stands when nothing plays.
void readNodes(Scene& scene, const Source& source, SceneLibrary& library);

}  // namespace quorrix::content
