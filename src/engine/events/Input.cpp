/*
 * Routes touches and keys to listeners found in the node tree. A touch that begins takes a slot in
 * `fingers_` and is offered to the single-touch listeners, then, unless swallowed, to the group
 * listeners; those that take it are stored in the slot as followers. Later phases go to these
 * followers without another walk of the tree. Keys leave nothing behind: each press or release
 * looks for its listeners afresh. Handlers may change the tree or dispatch again, so listeners are
 * held by `Ptr` and checked just before they are called.
 */
#include "engine/events/Input.h"

#include <algorithm>

#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"

namespace quorrix {
namespace {

template <typename Listener>
using Listeners = std::vector<Ptr<Listener>>;

/// Walks the tree in the reverse of the order it is drawn in.
template <typename Listener>
void collectFrontToBack(Node& node, Listeners<Listener>& found) {
    const std::vector<Ptr<Node>>& children = node.getSortedChildren();
    std::size_t i = children.size();
    // Children with a local order of 0 or more lie in front of their parent, so they precede its
    // own listeners. Orders -1, 0 and 2 are visited as 2, 0, the node itself, -1.
    for (; i > 0 && children[i - 1]->getLocalZOrder() >= 0; --i) collectFrontToBack(*children[i - 1], found);
    for (InputListener* listener : node.getListeners()) {
        if (auto* match = dynamic_cast<Listener*>(listener)) found.emplace_back(match);
    }
    for (; i > 0; --i) collectFrontToBack(*children[i - 1], found);
}

/// The listeners of one kind, in the order they hear input. Finding them when a finger goes down costs one walk of
/// the tree, and spares adding, removing and reordering nodes any bookkeeping.
template <typename Listener>
Listeners<Listener> listenersOnStage() {
    Director& director = Director::getInstance();
    Listeners<Listener> found;
    for (Node* root : {&director.getOverlay(), static_cast<Node*>(director.getRunningScene())}) {
        if (!root) continue;
        const auto first = std::ssize(found);
        collectFrontToBack(*root, found);
        // Only the part that this root added is sorted, so no global order lifts a scene node
        // above the overlay. Being stable, the sort keeps the order of the walk among equals.
        std::stable_sort(found.begin() + first, found.end(), [](const Listener* a, const Listener* b) {
            return a->getNode()->getGlobalZOrder() > b->getNode()->getGlobalZOrder();
        });
    }
    return found;
}

// Asked right before each call, because an earlier handler may have detached the listener or taken
// its node off the stage.
bool isListening(const InputListener& listener) { return listener.getNode() && listener.getNode()->isRunning(); }

template <typename Listener>
const typename Listener::Handler& laterHandler(const Listener& listener, TouchPhase phase) {
    if (phase == TouchPhase::Moved) return listener.onMoved;
    return phase == TouchPhase::Ended ? listener.onEnded : listener.onCancelled;
}

template <typename Listener>
bool includes(const Listeners<Listener>& listeners, const Listener* listener) {
    return std::find(listeners.begin(), listeners.end(), listener) != listeners.end();
}

}  // namespace

void Input::dispatchTouches(TouchPhase phase, std::span<const Pointer> pointers) {
    if (phase == TouchPhase::Began) {
        // A pointer that goes down twice has lost its release on the way here.
        continueTouches(TouchPhase::Cancelled, pointers);
        beginTouches(pointers);
    } else {
        continueTouches(phase, pointers);
    }
}

void Input::dispatchTouch(TouchPhase phase, Vec2 location, std::int64_t pointerId) {
    const Pointer pointer{pointerId, location};
    dispatchTouches(phase, {&pointer, 1});
}

void Input::cancelTouches() {
    std::vector<Pointer> pointers;
    for (const Finger& finger : fingers_) {
        // Each touch is cancelled where it was last seen, and all in one call, so that a group
        // listener hears of them together.
        if (finger.down) pointers.push_back({finger.pointerId, finger.touch.getLocation()});
    }
    continueTouches(TouchPhase::Cancelled, pointers);
}

Input::Finger* Input::findFinger(std::int64_t pointerId) {
    for (Finger& finger : fingers_) {
        // A lifted finger keeps its old pointer id, so the id counts only while the slot is down.
        if (finger.down && finger.pointerId == pointerId) return &finger;
    }
    return nullptr;
}

Input::Finger* Input::pressFinger(const Pointer& pointer) {
    for (int id = 0; id < kMaxTouches; ++id) {
        if (fingers_[id].down) continue;
        // The lowest free slot gives the touch its id: with 0 and 2 down, the next finger becomes
        // 1. Assigning the whole slot also clears followers left from an earlier touch.
        fingers_[id] = {.down = true, .pointerId = pointer.id, .touch = {id, pointer.location}};
        return &fingers_[id];
    }
    return nullptr;
}

// Relies on `pressFinger` having made the touch id the index of the slot.
Input::Finger& Input::fingerOf(const Touch* touch) { return fingers_[touch->getId()]; }

void Input::beginTouches(std::span<const Pointer> pointers) {
    // Both lists are gathered before any handler runs, so a node that a handler adds does not hear
    // these touches begin.
    const auto listeners = listenersOnStage<TouchListener>();
    const auto groupListeners = listenersOnStage<MultiTouchListener>();

    Touches unswallowed;
    for (const Pointer& pointer : pointers) {
        Finger* finger = pressFinger(pointer);
        if (finger && !offerTouch(*finger, listeners)) unswallowed.push_back(&finger->touch);
    }
    if (unswallowed.empty()) return;

    for (const auto& listener : groupListeners) {
        if (!isListening(*listener)) continue;
        // A group listener follows every touch it is offered, even without an `onBegan`. It is
        // entered before its handler runs, so that a cancellation from within the handler reaches
        // it too.
        for (const Touch* touch : unswallowed) fingerOf(touch).groupFollowers.push_back(listener);
        Event event(listener->getNode());
        if (listener->onBegan) listener->onBegan(unswallowed, &event);
        if (event.isStopped()) break;
    }
}

bool Input::offerTouch(Finger& finger, const std::vector<Ptr<TouchListener>>& listeners) {
    for (const auto& listener : listeners) {
        if (!isListening(*listener) || !listener->onBegan) continue;
        Event event(listener->getNode());
        const bool follows = listener->onBegan(&finger.touch, &event);
        if (follows) finger.followers.push_back(listener);
        // A listener that follows without swallowing leaves the touch to those behind it. The last
        // condition covers a handler that has itself cancelled the touch, which must then go no
        // further.
        if ((follows && listener->swallows) || event.isStopped() || !finger.down) return true;
    }
    return false;
}

void Input::continueTouches(TouchPhase phase, std::span<const Pointer> pointers) {
    const bool lifts = phase != TouchPhase::Moved;
    Touches touches;
    for (const Pointer& pointer : pointers) {
        Finger* finger = findFinger(pointer.id);
        // Moves of a hovering mouse end here, as does the cancelling that precedes a normal
        // `Began`.
        if (!finger) continue;
        finger->touch.moveTo(pointer.location);
        // Before the handlers run, so that one that cancels all touches does not end this one a second time.
        if (lifts) finger->down = false;
        touches.push_back(&finger->touch);
    }

    for (const Touch* touch : touches) notifyFollowers(phase, fingerOf(touch));
    notifyGroupFollowers(phase, touches);

    // Followers are let go only now, because the group round still reads them. A slot that a
    // handler has pressed again meanwhile is down, and keeps its new followers.
    for (const Touch* touch : touches) {
        Finger& finger = fingerOf(touch);
        if (finger.down) continue;
        finger.followers.clear();
        finger.groupFollowers.clear();
    }
}

void Input::notifyFollowers(TouchPhase phase, Finger& finger) {
    // A handler that cancels touches can empty this list during the loop, so the size is read anew
    // each time and the listener is held by a reference of its own.
    for (std::size_t i = 0; i < finger.followers.size(); ++i) {
        const Ptr<TouchListener> listener = finger.followers[i];
        const auto& handler = laterHandler(*listener, phase);
        if (!handler || !isListening(*listener)) continue;
        Event event(listener->getNode());
        handler(&finger.touch, &event);
    }
}

void Input::notifyGroupFollowers(TouchPhase phase, const Touches& touches) {
    // Collected first and without repeats, so that a listener following several of the touches is
    // called once for all of them.
    Listeners<MultiTouchListener> listeners;
    for (const Touch* touch : touches) {
        for (const auto& listener : fingerOf(touch).groupFollowers) {
            if (!includes(listeners, listener.get())) listeners.push_back(listener);
        }
    }
    for (const auto& listener : listeners) {
        // The listener gets only the touches it follows: if 1 and 2 move together and it follows
        // 2, it receives 2 alone. The list is empty when an earlier handler's cancellation has
        // cleared the followers.
        Touches followed = touches;
        std::erase_if(followed,
                      [&](Touch* touch) { return !includes(fingerOf(touch).groupFollowers, listener.get()); });
        const auto& handler = laterHandler(*listener, phase);
        if (!handler || followed.empty() || !isListening(*listener)) continue;
        Event event(listener->getNode());
        handler(followed, &event);
    }
}

// The member pointer picks the pressed or the released handler, so both share one loop, which runs
// front to back until a handler stops the event.
void Input::dispatchKey(KeyListener::Handler KeyListener::*handler, KeyCode key) {
    for (KeyListener* listener : listenersOnStage<KeyListener>()) {
        if (!(listener->*handler) || !isListening(*listener)) continue;
        Event event(listener->getNode());
        (listener->*handler)(key, &event);
        if (event.isStopped()) break;
    }
}

void Input::dispatchKeyPressed(KeyCode key) { dispatchKey(&KeyListener::onPressed, key); }

void Input::dispatchKeyReleased(KeyCode key) { dispatchKey(&KeyListener::onReleased, key); }

}  // namespace quorrix
