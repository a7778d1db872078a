#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/events/InputEvent.h"
#include "engine/events/InputListener.h"

namespace quorrix {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A finger or the mouse as the platform reports it: any id that tells it from the others, and a world point.
struct Pointer {
    std::int64_t id = 0;
    Vec2 location{0};
};

/// Takes input from the platform to the listeners: the overlay's first, then the scene's, each front to back.
class Input {
public:
    static constexpr int kMaxTouches = 10;

    /// Pointers that are not down (a hovering mouse) and fingers beyond `kMaxTouches` are ignored.
    void dispatchTouches(TouchPhase phase, std::span<const Pointer> pointers);
    void dispatchTouch(TouchPhase phase, Vec2 location, std::int64_t pointerId = 0);
    /// Cancels every touch that is down, as when the window loses focus.
    void cancelTouches();

    void dispatchKeyPressed(KeyCode key);
    void dispatchKeyReleased(KeyCode key);

private:
    /// A touch that is down, with the listeners that follow it.
    struct Finger {
        bool down = false;
        std::int64_t pointerId = 0;
        Touch touch;
        std::vector<Ptr<TouchListener>> followers;
        std::vector<Ptr<MultiTouchListener>> groupFollowers;
    };

    Finger* findFinger(std::int64_t pointerId);
    Finger* pressFinger(const Pointer& pointer);
    Finger& fingerOf(const Touch* touch);
    void beginTouches(std::span<const Pointer> pointers);
    void continueTouches(TouchPhase phase, std::span<const Pointer> pointers);
    /// Returns whether a listener swallowed the touch.
    bool offerTouch(Finger& finger, const std::vector<Ptr<TouchListener>>& listeners);
    void notifyFollowers(TouchPhase phase, Finger& finger);
    void notifyGroupFollowers(TouchPhase phase, const Touches& touches);
    static void dispatchKey(KeyListener::Handler KeyListener::*handler, KeyCode key);

    /// Indexed by touch id.
    std::array<Finger, kMaxTouches> fingers_;
};

}  // namespace quorrix
