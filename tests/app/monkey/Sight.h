#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"

/// What the monkey can tell from the scene graph without knowing the screen.
namespace quorrix::test {

/// The root and all below it.
void forEachNode(Node& root, const std::function<void(Node&)>& visit);

/// The message box that takes all input, or null.
Node* openMessageBox();
/// The parts below `root` that hear touches, are visible and have their middle on the screen.
std::vector<Node*> buttonsOf(Node& root);
/// The place and the visibility of every node, for comparison with a later moment.
std::vector<Vec3> poseOf(Node& root);
/// The file of a dialog's scene, else the class of the node.
std::string nameOf(const Node& node);

}  // namespace quorrix::test
