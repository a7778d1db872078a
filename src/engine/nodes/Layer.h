#pragma once

#include "engine/base/Ref.h"
#include "engine/events/InputEvent.h"
#include "engine/events/InputListener.h"
#include "engine/nodes/Node.h"

namespace quorrix {

/// A node that turns input into virtual calls. It starts out covering the window, placed by its lower-left corner.
class Layer : public Node {
public:
    Layer();

    /// While enabled, touches reach the four single-touch handlers.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const;
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }
    void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const;

    /// Returns whether the layer follows the touch; a plain layer follows every touch while it is visible.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch*, Event*) {}
    virtual void onTouchEnded(Touch*, Event*) {}
    virtual void onTouchCancelled(Touch*, Event*) {}

    virtual void onTouchesBegan(const Touches&, Event*) {}
    virtual void onTouchesMoved(const Touches&, Event*) {}
    virtual void onTouchesEnded(const Touches&, Event*) {}
    virtual void onTouchesCancelled(const Touches&, Event*) {}

    virtual void onKeyPressed(KeyCode, Event*) {}
    virtual void onKeyReleased(KeyCode, Event*) {}

protected:
    /// Adds a listener that calls the single-touch handlers, for a subclass that manages the listener itself.
    Ptr<TouchListener> listenToTouches(bool swallows);
    /// Adds a listener that calls the multi-touch handlers.
    Ptr<MultiTouchListener> listenToAllTouches();

private:
    Ptr<TouchListener> touchListener_;
    Ptr<KeyListener> keyListener_;
    bool swallowsTouches_ = true;
};

}  // namespace quorrix
