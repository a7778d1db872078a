#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/ActionRunner.h"
#include "engine/base/Geometry.h"
#include "engine/base/Immortal.h"
#include "engine/base/Ref.h"
#include "engine/events/Input.h"
#include "engine/events/NotificationCenter.h"
#include "engine/events/Scheduler.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"

namespace quorrix {

class Renderer;

/// Runs the scene, frame by frame. It knows neither window nor GL: whoever owns those tells it the frame size,
/// feeds `getInput()`, calls `step`, and calls `draw` when `needsRedraw()`.
class Director {
public:
    static constexpr std::uint16_t kDefaultCameraMask = 1;

    static Director& getInstance();

    /// Drops the scene, the overlay's children, every timer, action and observer, and restores all settings.
    /// Not to be called during a step.
    void reset();

    ActionRunner& getActionRunner() { return actionRunner_; }
    Scheduler& getScheduler() { return scheduler_; }
    Input& getInput() { return input_; }
    NotificationCenter& getNotificationCenter() { return notificationCenter_; }

    // Scenes

    /// The first scene starts at once; a later one takes over as with `replaceScene`.
    void runScene(Ptr<Scene> scene);
    /// The scene takes over at the end of the current or next step.
    void replaceScene(Ptr<Scene> scene);
    Scene* getRunningScene() const { return runningScene_.get(); }
    /// An always running node that is drawn above every scene and hears input before it.
    Node& getOverlay() { return *overlay_; }

    // Frames

    /// Advances actions, updates and timers, switches scenes, and empties the release pool.
    void step(float dt);
    /// Visits the scene, the after-visit hooks and the overlay, and lowers the redraw flag.
    void draw(Renderer& renderer);
    bool needsRedraw() const { return needsRedraw_; }
    void requestRedraw() { needsRedraw_ = true; }

    /// While paused, steps advance no action, update or timer.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    /// While stopped, the frame loop neither steps nor draws.
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }
    /// Makes the next step drop the scene; the frame loop then finishes.
    void end() { endRequested_ = true; }
    bool hasEnded() const { return ended_; }
    /// Seconds per frame that the frame loop aims for.
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }

    // The screen

    /// The drawable's size in pixels. An empty size, as a minimised window reports, is ignored.
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return frameSize_; }
    /// Fixes the size in points. All of it is shown, as large as fits the frame and centred.
    void setDesignSize(Size points);
    /// The size in points: the design size, or the frame size until one is set.
    Size getWinSize() const;
    /// Where the design area lies in the frame, in whole pixels from the lower-left corner.
    Rect getViewport() const;
    float getPixelsPerPoint() const;
    /// From a pixel measured from the frame's top-left corner to a world point, and back.
    Vec2 pixelToPoint(Vec2 pixel) const;
    Vec2 pointToPixel(Vec2 point) const;
    /// Texture pixels per point of the art.
    void setContentScaleFactor(float factor);
    float getContentScaleFactor() const;

    // Cameras

    /// Runs after the scene has been visited, in every drawn frame, until it is removed. One hook per owner.
    void addAfterVisitHook(const void* owner, std::function<void(Renderer&)> hook);
    void removeAfterVisitHook(const void* owner);
    /// A visit draws only the nodes whose camera mask shares a bit with this one.
    void setVisitingCameraMask(std::uint16_t mask) { visitingCameraMask_ = mask; }
    std::uint16_t getVisitingCameraMask() const { return visitingCameraMask_; }

private:
    struct AfterVisitHook {
        const void* owner;
        std::function<void(Renderer&)> run;
    };

    static constexpr Size kDefaultFrameSize{375, 667};
    static constexpr float kDefaultAnimationInterval = 1.0f / 60;

    friend class Immortal<Director>;

    Director();
    void onScreenChanged();
    void switchTo(Ptr<Scene> scene);

    ActionRunner actionRunner_;
    Scheduler scheduler_;
    Input input_;
    NotificationCenter notificationCenter_;
    Ptr<Node> overlay_;
    Ptr<Scene> runningScene_;
    Ptr<Scene> nextScene_;
    std::vector<AfterVisitHook> afterVisitHooks_;

    Size frameSize_ = kDefaultFrameSize;
    Size designSize_{};
    float animationInterval_ = kDefaultAnimationInterval;
    std::uint16_t visitingCameraMask_ = kDefaultCameraMask;
    bool needsRedraw_ = true;
    bool paused_ = false;
    bool animating_ = true;
    bool endRequested_ = false;
    bool ended_ = false;
};

}  // namespace quorrix
