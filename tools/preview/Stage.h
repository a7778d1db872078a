#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "scene/core/JXAnimNode.h"

namespace quorrix::content {

/// Points the engine at a built content folder, without starting the game. False if the folder has no bundle.
bool useBuiltContent(const std::string& folder, const std::string& language);

/// Runs the scene alone in a window of that size: a screen fills it, anything else stands in the middle.
/// Null if there is no such scene.
JXANIM::JXAnimNode* putOnStage(const std::string& scene, Size window);

/// Steps the frames that fit into that time.
void runFor(float seconds);

}  // namespace quorrix::content
