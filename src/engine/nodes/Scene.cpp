/*
 * Builds a node of the window's size, as it is at construction, that scales and turns about its
 * centre but is not shifted by its anchor.
 */
#include "engine/nodes/Scene.h"

#include "engine/nodes/Director.h"

namespace quorrix {

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance().getWinSize());
}

}  // namespace quorrix
