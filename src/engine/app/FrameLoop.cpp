/*
 * Paces the frames and runs each in a fixed order: wait, deliver input, step, then draw and
 * present if something changed. `launch` reports the frame size before it starts the application,
 * which may need it for its layout. While the director is not animating, the loop still wakes to
 * read events but neither steps nor draws. `finish` is the orderly way out, after `runFrame` has
 * returned false.
 */
#include "engine/app/FrameLoop.h"

#include <algorithm>
#include <thread>

#include "engine/app/Application.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/nodes/Director.h"

namespace quorrix {
namespace {

/// What shows beside the picture in a window of another shape.
constexpr Color4B kMargin = withAlpha(rgb(0x0b0c18));
/// A stall, or a stay in the background, must not reach the game as one huge step.
constexpr float kLongestStep = 0.1f;
constexpr float kBackgroundInterval = 0.1f;

}  // namespace

std::unique_ptr<FrameLoop> FrameLoop::launch(const Surface::Options& window) {
    Surface* surface = Surface::open(window);
    if (!surface) return nullptr;
    auto loop = std::make_unique<FrameLoop>(*surface);
    loop->events_.reportFrameSize();
    if (Application::getInstance()->applicationDidFinishLaunching()) return loop;
    log::error("the application did not launch");
    return nullptr;
}

bool FrameLoop::runFrame() {
    Director& director = Director::getInstance();
    const float dt = waitForFrame();
    events_.pump();
    if (director.isAnimating()) {
        director.step(dt);
        if (director.needsRedraw()) {
            drawFrame(renderer_);
            surface_.present();
        }
    }
    return !events_.closeRequested() && !director.hasEnded();
}

float FrameLoop::waitForFrame() {
    using Seconds = std::chrono::duration<float>;
    const Director& director = Director::getInstance();
    const Seconds interval(director.isAnimating() ? director.getAnimationInterval() : kBackgroundInterval);
    // The next time is counted from the last due time, so a late wake-up does not delay later
    // frames: due at 100 ms with a 16 ms interval, a frame that wakes at 105 is followed by one at
    // 116. After a stall until 300 the maximum picks 300, and the missed frames are dropped.
    due_ = std::max(due_ + std::chrono::duration_cast<Time::duration>(interval), Time::now());
    std::this_thread::sleep_until(due_);
    const Time::time_point previous = std::exchange(lastFrame_, Time::now());
    return std::min(Seconds(lastFrame_ - previous).count(), kLongestStep);
}

void FrameLoop::finish() {
    Director& director = Director::getInstance();
    // Muted first, because the application may still step frames while it terminates.
    Audio::instance().setMusicVolume(0);
    Audio::instance().setEffectsVolume(0);
    director.getInput().cancelTouches();
    // A message box that is still open goes without giving its answer.
    director.getOverlay().removeAllChildren();

    Application::getInstance()->applicationWillTerminate();

    // Since a repeat is ignored, passing through the foreground makes sure the next call reaches
    // the application.
    events_.setInBackground(false);  // Minimised or not, the last word is the background's save.
    events_.setInBackground(true);
    director.end();
    director.step(0);
    Audio::instance().close();
}

void drawFrame(Renderer& renderer) {
    Director& director = Director::getInstance();
    const Size world = director.getWinSize();
    const Rect area = director.getViewport();
    const View view{flatProjection(world),
                    {int(area.minX()), int(area.minY()), int(area.size.width), int(area.size.height)}};
    // The margin colour shows wherever the viewport leaves the surface uncovered.
    renderer.begin(view, kMargin);
    director.draw(renderer);
    renderer.end();
}

}  // namespace quorrix
