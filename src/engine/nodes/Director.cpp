/*
 * Drives the running scene and maps between frame pixels and design points. A step advances
 * actions and timers, then carries out a requested end or scene change, and finally drains the
 * release pool; drawing is separate and goes from the scene through the hooks to the overlay.
 * Scene changes pass through `switchTo`, which keeps exit and enter in order. Changes to the frame
 * or design size also resize the overlay.
 */
#include "engine/nodes/Director.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/draw/ContentScale.h"

namespace quorrix {
namespace {

bool hasArea(Size size) { return size.width > 0 && size.height > 0; }

}  // namespace

Director& Director::getInstance() {
    static Immortal<Director> director;
    return *director;
}

Director::Director() : overlay_(make<Node>()) {
    overlay_->setContentSize(getWinSize());
    // The overlay has no parent that could enter it, so it is set running by hand.
    overlay_->onEnter();
}

void Director::reset() {
    input_.cancelTouches();
    nextScene_.reset();
    switchTo(nullptr);
    overlay_->removeAllChildren();
    overlay_->removeAllListeners();
    actionRunner_.clear();
    scheduler_.clear();
    notificationCenter_.clear();
    afterVisitHooks_.clear();
    ReleasePool::drain();

    frameSize_ = kDefaultFrameSize;
    // Comes after the frame size is restored, because it resizes the overlay from it.
    setDesignSize({});
    setContentScaleFactor(1);
    animationInterval_ = kDefaultAnimationInterval;
    visitingCameraMask_ = kDefaultCameraMask;
    animating_ = true;
    paused_ = endRequested_ = ended_ = false;
}

void Director::runScene(Ptr<Scene> scene) {
    if (runningScene_) return replaceScene(std::move(scene));
    // Drops a queued scene, which would otherwise replace this one at the next step.
    nextScene_.reset();
    switchTo(std::move(scene));
}

void Director::replaceScene(Ptr<Scene> scene) { nextScene_ = std::move(scene); }

void Director::switchTo(Ptr<Scene> scene) {
    // Switching to the scene that already runs neither exits nor enters it.
    if (scene.get() == runningScene_.get()) return;
    if (runningScene_) {
        // The old scene is still the running one during its exit and cleanup; the new one enters
        // only after it has taken the slot.
        runningScene_->onExit();
        runningScene_->cleanup();
    }
    runningScene_ = std::move(scene);
    if (runningScene_) runningScene_->onEnter();
    requestRedraw();
}

void Director::step(float dt) {
    if (!paused_) {
        actionRunner_.step(dt);
        scheduler_.step(dt);
    }
    // An end request wins over a queued scene. Both are handled even while paused, and only after
    // the actions and timers have run, so that no scene is swapped in the middle of their work.
    if (endRequested_) {
        nextScene_.reset();
        switchTo(nullptr);
        ended_ = true;
    } else if (nextScene_) {
        // The slot is emptied before the switch, so a scene that is queued from within `onEnter`
        // survives until the next step.
        switchTo(std::exchange(nextScene_, nullptr));
    }
    ReleasePool::drain();
}

void Director::draw(Renderer& renderer) {
    // Lowered first, so that a node can ask for the next frame while it draws.
    needsRedraw_ = false;
    const Mat4 world{1};
    if (runningScene_) runningScene_->visit(renderer, world);
    for (std::size_t i = 0; i < afterVisitHooks_.size(); ++i) {
        const auto run = afterVisitHooks_[i].run;  // A copy, since the hook may remove itself.
        run(renderer);
    }
    overlay_->visit(renderer, world);
}

void Director::startAnimation() {
    animating_ = true;
    requestRedraw();
}

void Director::setFrameSize(Size pixels) {
    // Refusing empty sizes keeps both sides of the frame above zero, which the divisions in the
    // conversions below rely on.
    if (!hasArea(pixels) || pixels == frameSize_) return;
    frameSize_ = pixels;
    onScreenChanged();
}

void Director::setDesignSize(Size points) {
    designSize_ = points;
    onScreenChanged();
}

void Director::onScreenChanged() {
    overlay_->setContentSize(getWinSize());
    requestRedraw();
}

Size Director::getWinSize() const { return hasArea(designSize_) ? designSize_ : frameSize_; }

float Director::getPixelsPerPoint() const {
    const Size points = getWinSize();
    // The smaller ratio lets the whole design fit. A 400 by 300 design in a 1000 by 600 frame
    // gives min(2.5, 2) = 2, hence an 800 by 600 viewport at (100, 0).
    return std::min(frameSize_.width / points.width, frameSize_.height / points.height);
}

Rect Director::getViewport() const {
    // At least one pixel each way, since `pixelToPoint` divides by this size.
    const Vec2 size = glm::max(glm::round(getWinSize().vec() * getPixelsPerPoint()), Vec2{1});
    return {glm::floor((frameSize_.vec() - size) / 2.f), {size.x, size.y}};
}

Vec2 Director::pixelToPoint(Vec2 pixel) const {
    const Rect viewport = getViewport();
    // Pixels count down from the top and points up from the bottom. With the sizes above, pixel
    // (500, 150) becomes (500, 450), and then point (200, 225).
    const Vec2 fromBottom{pixel.x, frameSize_.height - pixel.y};
    return (fromBottom - viewport.origin) * getWinSize().vec() / viewport.size.vec();
}

Vec2 Director::pointToPixel(Vec2 point) const {
    const Rect viewport = getViewport();
    const Vec2 fromBottom = viewport.origin + point * viewport.size.vec() / getWinSize().vec();
    return {fromBottom.x, frameSize_.height - fromBottom.y};
}

void Director::setContentScaleFactor(float factor) { setContentScale(factor); }

float Director::getContentScaleFactor() const { return contentScale(); }

void Director::addAfterVisitHook(const void* owner, std::function<void(Renderer&)> hook) {
    // Replacing an owner's hook also moves it to the end of the running order.
    removeAfterVisitHook(owner);
    afterVisitHooks_.push_back({owner, std::move(hook)});
    requestRedraw();
}

void Director::removeAfterVisitHook(const void* owner) {
    if (std::erase_if(afterVisitHooks_, [owner](const auto& hook) { return hook.owner == owner; })) requestRedraw();
}

}  // namespace quorrix
