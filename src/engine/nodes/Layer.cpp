/*
 * Routes touches and keys to a layer's virtual handlers. Enabling an input kind creates a listener
 * whose callbacks forward to those handlers and adds it to the node; disabling removes it. Whether
 * an input is enabled is read from the listener itself, not from a separate flag.
 */
#include "engine/nodes/Layer.h"

#include "engine/nodes/Director.h"

namespace quorrix {

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    // The size is read once, here; `Director` does not resize layers when the window size changes.
    setContentSize(Director::getInstance().getWinSize());
}

// Holding a listener is not enough, it must also still have a node. One that was detached by other
// means therefore counts as disabled and can be replaced.
bool Layer::isTouchEnabled() const { return touchListener_ && touchListener_->getNode(); }

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) return;
    removeListener(touchListener_);
    touchListener_ = enabled ? listenToTouches(swallowsTouches_) : Ptr<TouchListener>();
}

void Layer::setSwallowsTouches(bool swallows) {
    // Kept for listeners made later, and also passed on to the present one.
    swallowsTouches_ = swallows;
    if (touchListener_) touchListener_->swallows = swallows;
}

bool Layer::isKeyboardEnabled() const { return keyListener_ && keyListener_->getNode(); }

void Layer::setKeyboardEnabled(bool enabled) {
    if (enabled == isKeyboardEnabled()) return;
    removeListener(keyListener_);
    if (!enabled) return;

    keyListener_ = make<KeyListener>();
    // The callback holds a plain `this`: an owning pointer would form a cycle, as the layer owns
    // the listener. The listener must therefore not be called after the layer is gone.
    keyListener_->onPressed = [this](KeyCode key, Event* event) { onKeyPressed(key, event); };
    keyListener_->onReleased = [this](KeyCode key, Event* event) { onKeyReleased(key, event); };
    addListener(keyListener_);
}

bool Layer::onTouchBegan(Touch*, Event*) { return isVisibleInTree(); }

Ptr<TouchListener> Layer::listenToTouches(bool swallows) {
    auto listener = make<TouchListener>();
    listener->swallows = swallows;
    listener->onBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    addListener(listener);
    return listener;
}

// The listener is not stored in the layer, so `setTouchEnabled` does not affect it and each call
// adds another. A caller that wants to remove it must keep the result.
Ptr<MultiTouchListener> Layer::listenToAllTouches() {
    auto listener = make<MultiTouchListener>();
    listener->onBegan = [this](const Touches& touches, Event* event) { onTouchesBegan(touches, event); };
    listener->onMoved = [this](const Touches& touches, Event* event) { onTouchesMoved(touches, event); };
    listener->onEnded = [this](const Touches& touches, Event* event) { onTouchesEnded(touches, event); };
    listener->onCancelled = [this](const Touches& touches, Event* event) { onTouchesCancelled(touches, event); };
    addListener(listener);
    return listener;
}

}  // namespace quorrix
