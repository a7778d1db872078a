#pragma once

#include <chrono>
#include <memory>

#include "engine/app/EventPump.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Surface.h"

namespace quorrix {

/// Runs the installed application in the window. The Java side calls `runFrame` over and over, on one thread.
class FrameLoop {
public:
    /// Opens the window and launches the application; null, with a log line, when either fails.
    static std::unique_ptr<FrameLoop> launch(const Surface::Options& window);
    explicit FrameLoop(Surface& surface) : surface_(surface), events_(surface) {}

    /// Waits for the frame's time, delivers input, steps, and draws if anything changed. False once it is time to end.
    bool runFrame();
    /// Lets the application keep what it must, sends it to the background and ends it.
    void finish();

private:
    using Time = std::chrono::steady_clock;

    /// Gives the seconds since the previous frame.
    float waitForFrame();

    Surface& surface_;
    EventPump events_;
    Renderer renderer_;
    Time::time_point lastFrame_ = Time::now();
    Time::time_point due_ = lastFrame_;
};

/// Draws the running scene and the overlay onto the surface, without presenting it.
void drawFrame(Renderer& renderer);

}  // namespace quorrix
