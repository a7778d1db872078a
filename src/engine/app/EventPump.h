#pragma once

#include "engine/base/Geometry.h"
#include "engine/draw/Surface.h"

union SDL_Event;

namespace quorrix {

/// Turns what happens to the window into touches, keys and the application's background and foreground calls.
class EventPump {
public:
    explicit EventPump(Surface& surface) : surface_(surface) {}

    /// Delivers everything that has happened since the last call.
    void pump();
    bool closeRequested() const { return closeRequested_; }
    /// The background is silent. Does nothing when the application is already there.
    void setInBackground(bool inBackground);

    /// Tells the director the surface's size.
    void reportFrameSize() const;

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleMouse(const SDL_Event& event) const;
    void handleFinger(const SDL_Event& event) const;
    void handleKey(const SDL_Event& event) const;
    void followTextFocus() const;
    /// From a place in the window, measured from 0 to 1, to a world point.
    Vec2 toWorld(Vec2 fraction) const;

    Surface& surface_;
    bool inBackground_ = false;
    bool closeRequested_ = false;
};

}  // namespace quorrix
