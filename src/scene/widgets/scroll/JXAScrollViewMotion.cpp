// What a scroll view does by itself, frame by frame: queued moves, the rubber band, the fling and the zoom.

#include <algorithm>
#include <cmath>
#include <utility>

#include "scene/widgets/scroll/JXAScrollView.h"

namespace quorrix::JXANIM {
namespace {

/// The share of an overshoot, of position or of scale, that is taken back each frame.
constexpr float kPullBack = 0.5f;
/// In points per second.
constexpr float kRestingSpeed = 0.01f;
constexpr float kZoomApproachDivisor = 100;
constexpr float kZoomArrival = 0.1f;

void callOnce(std::function<void()>& callback) {
    if (const auto taken = std::exchange(callback, nullptr)) taken();
}

}  // namespace

void JXAScrollView::setContainerPositionAnimated(Vec2 target, float duration, std::function<void()> callback) {
    moves_.push_back({0, duration, container_->getPosition(), target, std::move(callback)});
}

void JXAScrollView::moveToAnimationCompleted() {
    if (moves_.empty()) return;
    // Off the queue first: the callback may clear the queue or add to it.
    auto callback = std::move(moves_.front().callback);
    moves_.pop_front();
    callOnce(callback);
}

void JXAScrollView::setContentScaleAnimated(float scale, std::function<void()> callback) {
    targetScale_ = scale;
    zoomCallback_ = std::move(callback);
    if (getContentScale() == scale) callOnce(zoomCallback_);
}

void JXAScrollView::stopAnimation() {
    velocity_ = Vec2{0};
    state_ = State::Stopped;
    dragMode_ = DragMode::None;
    touchInfos_.clear();
}

void JXAScrollView::update(float dt) {
    if (!isVisibleInTree()) {
        velocity_ = Vec2{0};
        return;
    }
    if (state_ == State::Free) {
        if (!moves_.empty()) return advanceQueuedMove(dt);

        const Vec2 start = container_->getPosition();
        if (policy_ == Policy::Center) {
            policyCenter_.checkContainerPosition();
        } else {
            pullBackToPage();
        }
        fling(start, dt);
        animateZoom();
    }
    updateScrollBar();
}

void JXAScrollView::advanceQueuedMove(float dt) {
    t_movetoInfo& move = moves_.front();
    move.elapsed += dt;
    if (move.duration > 0 && move.elapsed <= move.duration) {
        return setContainerPosition(move.start + (move.target - move.start) / move.duration * move.elapsed);
    }
    const Vec2 target = move.target;
    moveToAnimationCompleted();
    setContainerPosition(target);
}

void JXAScrollView::pullBackToPage() {
    Vec2 position = container_->getPosition();
    for (const Axis axis : {kX, kY}) {
        if (!overflows(axis) || !allows(axis)) {
            position[axis] = 0;
            continue;
        }
        // A page smaller than the view can be past both ends at once, and is then pulled to the middle.
        const Range range = rangeOf(axis, pageIndex_[axis], pageCount_[axis]);
        const float belowLow = std::max(range.low - position[axis], 0.f);
        const float aboveHigh = std::max(position[axis] - range.high, 0.f);
        position[axis] += (belowLow - aboveHigh) * kPullBack;
        if (belowLow > 0 || aboveHigh > 0) velocity_[axis] = 0;
    }
    setContainerPosition(position);
}

void JXAScrollView::fling(Vec2 from, float dt) {
    Vec2 travel{0};
    for (const Axis axis : {kX, kY}) {
        if (std::abs(velocity_[axis]) <= kRestingSpeed || !allows(axis)) continue;
        float to = from[axis] + velocity_[axis] * dt;
        if (!bounces_) {
            const Range range = rangeOf(axis, pageIndex_[axis], pageCount_[axis]);
            // Sideways both edges always hold; up and down, only the one that the fling runs towards.
            if (axis == kX || velocity_[axis] > 0) to = std::min(to, range.high);
            if (axis == kX || velocity_[axis] < 0) to = std::max(to, range.low);
        }
        travel[axis] = to - from[axis];
        velocity_[axis] *= flingDecay;
    }
    setContainerPosition(container_->getPosition() + travel);
}

void JXAScrollView::animateZoom() {
    const Vec2 center = getContentSize().vec() / 2.f;
    const float scale = getContentScale();
    if (targetScale_ != 0) {
        const float gap = targetScale_ - scale;
        if (gap != 0) setContentScale(scale + gap / kZoomApproachDivisor, center);
        if (std::abs(gap) < kZoomArrival) {
            targetScale_ = 0;
            callOnce(zoomCallback_);
        }
    }
    if (!zoomEnabled_) return;
    if (scale < minimumScale_) setContentScale(scale + (minimumScale_ - scale) * kPullBack, center);
    if (scale > maximumScale_) setContentScale(scale + (maximumScale_ - scale) * kPullBack, center);
}

}  // namespace quorrix::JXANIM
