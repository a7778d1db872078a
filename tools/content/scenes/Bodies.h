#pragma once

#include <map>
#include <string>

#include "content/scenes/Scene.h"

namespace quorrix::content {

/// Reads a body's `polygon` or `chain`, a list of points, as its shape, vertex count and vertices. False for other
/// keys.
bool readOutline(Values& body, const Source& member);

/// Fails unless each of the node's joints leads from its body to that of another of the `named` nodes.
void checkJoints(const SceneNode& node, const std::map<std::string, const SceneNode*>& named);

}  // namespace quorrix::content
