#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/events/InputEvent.h"

namespace quorrix {

class Node;

/// Hears input for the node it was added to (`Node::addListener`) while that node is running, visible or not.
/// Any handler may be left empty. It is safe to remove a listener or its node from inside a handler.
class InputListener : public Ref {
public:
    /// Null before the listener is added and after it is removed.
    Node* getNode() const { return node_; }

private:
    friend class Node;

    Node* node_ = nullptr;
};

/// Hears touches one by one, and follows those for which `onBegan` returns true.
class TouchListener : public InputListener {
public:
    using Handler = std::function<void(Touch*, Event*)>;

    /// Whether a touch that this listener follows is kept from the listeners further back.
    bool swallows = false;
    std::function<bool(Touch*, Event*)> onBegan;
    Handler onMoved;
    Handler onEnded;
    Handler onCancelled;
};

/// Hears all the touches of an event at once, after the one-by-one listeners and except for those they swallowed.
class MultiTouchListener : public InputListener {
public:
    using Handler = std::function<void(const Touches&, Event*)>;

    Handler onBegan;
    Handler onMoved;
    Handler onEnded;
    Handler onCancelled;
};

class KeyListener : public InputListener {
public:
    using Handler = std::function<void(KeyCode, Event*)>;

    Handler onPressed;
    Handler onReleased;
};

}  // namespace quorrix
