#pragma once

#include <string>

namespace quorrix {
class Node;
}

namespace quorrix::XUtils {

/// Reads a scene-builder file into an autoreleased tree of nodes; null when it cannot be read.
/// An owner that is a `BuilderOwner` is asked for the file's selectors and offered its named nodes.
Node* createBuilderNode(const std::string& fileName, Node* owner);

}  // namespace quorrix::XUtils
