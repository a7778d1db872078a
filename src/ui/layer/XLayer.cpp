/*
 * Turns released back and menu keys into their two hooks, and accepts a touch only while the layer
 * is visible in the tree; a null node counts as visible.
 */
#include "ui/layer/XLayer.h"

#include "engine/base/Log.h"

namespace quorrix {

bool XLayer::isParentsVisibled(const Node* node) { return !node || node->isVisibleInTree(); }

void XLayer::onKeyReleased(KeyCode key, Event* event) {
    log::debug("keycode: ", key);
    if (key == KeyCode::Back) onKeyBackClicked(event);
    if (key == KeyCode::Menu) onKeyMenuClicked(event);
}

bool XLayer::onTouchBegan(Touch*, Event*) { return isParentsVisibled(this); }

}  // namespace quorrix
