#pragma once

#include "engine/nodes/Layer.h"

namespace quorrix {

/// The base of pages and dialogs: it knows the back and menu keys, and takes touches only while it can be seen.
class XLayer : public Layer {
public:
    virtual void onKeyBackClicked(Event* /*event*/) {}
    virtual void onKeyMenuClicked(Event* /*event*/) {}

    /// Whether the node and all its ancestors are visible.
    static bool isParentsVisibled(const Node* node);

    void onKeyReleased(KeyCode key, Event* event) override;
    bool onTouchBegan(Touch* touch, Event* event) override;
};

}  // namespace quorrix
