#pragma once

#include "engine/nodes/Node.h"

namespace quorrix {

/// The root of a tree that the director can run. It starts out covering the window.
class Scene : public Node {
public:
    Scene();
};

}  // namespace quorrix
