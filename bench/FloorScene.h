#pragma once

#include "engine/display/ColorLayer.h"
#include "engine/nodes/Scene.h"

namespace quorrix::bench {

/// What every budget is measured against: one blended quad over the whole window.
inline Ptr<Scene> makeFloorScene() {
    auto scene = make<Scene>();
    scene->addChild(make<ColorLayer>(Color4B{35, 40, 80, 128}));
    return scene;
}

}  // namespace quorrix::bench
