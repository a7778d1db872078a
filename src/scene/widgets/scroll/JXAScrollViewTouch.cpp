// How a scroll view follows fingers.

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "scene/widgets/scroll/JXAScrollView.h"

namespace quorrix::JXANIM {
namespace {

/// Distances in points.
constexpr float kLongPressSlack = 5;
// Both shortest distances hold per axis and have to be exceeded: a swipe of exactly 50 turns no
// page.
constexpr float kShortestFling = 5;
constexpr float kShortestPageTurn = 50;
/// Past an edge, the content moves this many times less than the finger.
constexpr float kEdgeResistance = 10;
/// A finger that rests longer than this starts a new measurement of its speed.
constexpr std::int64_t kRestMilliseconds = 100;
constexpr float kMillisecondsPerSecond = 1000;

bool isAmong(const t_touchInfo& info, const Touches& touches) {
    return std::ranges::any_of(touches, [&](const Touch* touch) { return touch->getId() == info.id; });
}

}  // namespace

void JXAScrollView::setTouchAllAtOnceMode(bool allAtOnce) {
    allAtOnce_ = allAtOnce;
    addTouchEvent();
}

// Both modes end in the same handlers. Touch by touch, each call brings one finger, and
// touchInfos_ gathers them across calls.
void JXAScrollView::addTouchEvent() {
    removeAllListeners();
    if (allAtOnce_) {
        listenToAllTouches();
    } else {
        listenToTouches(true);
    }
}

void JXAScrollView::setDragMode(DragMode mode) {
    dragMode_ = mode;
    if (mode != DragMode::Pan && mode != DragMode::Pinch) return;

    gesture_.startPosition = container_->getPosition();
    // Taking the current points as the new down points keeps the content from jumping when a
    // finger joins or leaves.
    updateTouchInfosDownPoint();
    if (mode == DragMode::Pinch) {
        gesture_.startScale = getContentScale();
    } else {
        if (!touchInfos_.empty()) gesture_.samplePoint = touchInfos_.front().downPoint;
        gesture_.sampleTime = Clock::milliseconds();
        velocity_ = Vec2{0};
    }
}

bool JXAScrollView::followsAnyOf(const Touches& touches) const {
    return std::ranges::any_of(touchInfos_, [&](const t_touchInfo& info) { return isAmong(info, touches); });
}

void JXAScrollView::removeTouchInfos(const Touches& touches) {
    std::erase_if(touchInfos_, [&](const t_touchInfo& info) { return isAmong(info, touches); });
}

void JXAScrollView::updateTouchInfos(const Touches& touches) {
    for (t_touchInfo& info : touchInfos_) {
        for (const Touch* touch : touches) {
            if (touch->getId() == info.id) info.currentPoint = locationOf(touch);
        }
    }
}

void JXAScrollView::updateTouchInfosDownPoint() {
    for (t_touchInfo& info : touchInfos_) info.downPoint = info.currentPoint;
}

bool JXAScrollView::onTouchesBeganAll(const Touches& touches, Event* event) {
    if (touches.empty() || !enabled_ || !isVisibleInTree()) return false;
    if (!containsWorldPoint(touches.front()->getLocation())) return false;

    // A touch that the delegate refused leaves its record behind, which must not pass for a second finger.
    removeTouchInfos(touches);
    // Armed by the first finger only, so a second one cannot revive a long press already decided.
    if (touchInfos_.empty()) gesture_.longPressArmed = true;
    for (const Touch* touch : touches) touchInfos_.push_back({touch->getId(), locationOf(touch), locationOf(touch)});
    if (delegate_ && !delegate_->onScrollviewBeginTouch(this, touchInfos_, event)) return false;

    // A third finger changes neither the mode nor its starting points. multiTouch stays set while
    // two fingers lift one by one, so startFling can tell that both were down.
    if (touchInfos_.size() == 1 || touchInfos_.size() == 2) {
        gesture_.multiTouch = touchInfos_.size() == 2;
        setDragMode(gesture_.multiTouch && zoomEnabled_ ? DragMode::Pinch : DragMode::Pan);
    }
    // Queued moves, pull-back and fling run only in the Free state, so update leaves the container
    // to the fingers from here on.
    state_ = State::Touching;
    gesture_.downTime = Clock::milliseconds();
    return true;
}

void JXAScrollView::onTouchesMovedAll(const Touches& touches, Event* event) {
    // Past this test at least one finger is recorded, which detectLongPress needs for its front().
    if (!enabled_ || !isVisibleInTree() || !followsAnyOf(touches)) return;

    detectLongPress(touches.front());
    // Comes before updateTouchInfos, so the pinch starts from the previous points and this event's
    // movement already counts.
    if (dragMode_ == DragMode::LongPress && touches.size() >= 2) setDragMode(DragMode::Pinch);
    updateTouchInfos(touches);
    if (delegate_ && !delegate_->onScrollviewMoveTouch(this, touchInfos_, event)) return;

    if (dragMode_ == DragMode::Pan && !touchInfos_.empty()) pan();
    if (dragMode_ == DragMode::Pinch && touchInfos_.size() >= 2) pinch();
}

// Decided once, when the finger first strays more than 5 points from where it went down. With a
// longPressTime of 0.5, straying after 600 ms is a long press and the pan stops; after 300 ms it
// stays a pan.
void JXAScrollView::detectLongPress(const Touch* touch) {
    if (!gesture_.longPressArmed || longPressTime <= 0) return;
    if (glm::distance(locationOf(touch), touchInfos_.front().downPoint) <= kLongPressSlack) return;

    gesture_.longPressArmed = false;
    const auto held = static_cast<float>(Clock::milliseconds() - gesture_.downTime);
    if (held > longPressTime * kMillisecondsPerSecond) dragMode_ = DragMode::LongPress;
}

void JXAScrollView::pan() {
    const t_touchInfo finger = touchInfos_.front();
    // Measured from the start of the drag, not from the last event, so the resistance at the edges
    // does not build up.
    const Vec2 wanted = gesture_.startPosition + (finger.currentPoint - finger.downPoint);
    if (policy_ == Policy::Center) {
        setContainerPosition(wanted);
        policyCenter_.checkContainerPosition();
    } else {
        setContainerPosition({resistAtEdges(kX, wanted.x), resistAtEdges(kY, wanted.y)});
    }

    const std::int64_t now = Clock::milliseconds();
    // After a pause the swipe is measured afresh, so that dragging, resting and then flicking
    // gives the speed of the flick alone.
    if (now - gesture_.lastMoveTime > kRestMilliseconds) {
        gesture_.samplePoint = finger.currentPoint;
        gesture_.sampleTime = now;
    }
    gesture_.lastMoveTime = now;
}

// With a range of -600 to 0, a wanted 50 becomes 5, or 0 without bouncing. The range is that of
// the whole content, not of the page, so a drag can reach the neighbouring pages.
float JXAScrollView::resistAtEdges(Axis axis, float position) const {
    if (!overflows(axis) || !allows(axis)) return gesture_.startPosition[axis];
    const Range range = rangeOf(axis, 0, 1);
    const float inside = std::min(std::max(position, range.low), range.high);
    return bounces_ ? inside + (position - inside) / kEdgeResistance : inside;
}

void JXAScrollView::pinch() {
    const t_touchInfo first = touchInfos_[0];
    const t_touchInfo second = touchInfos_[1];
    const float startSpan = glm::distance(first.downPoint, second.downPoint);
    // Fingers that went down on one spot give no ratio: the pinch starts once they have parted.
    if (startSpan == 0) return setDragMode(DragMode::Pinch);

    const Vec2 middle = (first.currentPoint + second.currentPoint) / 2.f;
    const Vec2 beforeZoom = container_->getPosition();
    setContentScale(glm::distance(first.currentPoint, second.currentPoint) / startSpan * gesture_.startScale, middle);
    if (policy_ == Policy::Center) policyCenter_.checkContainerPosition();

    // Zooming about the middle has shifted the container. The start takes over that shift, or the
    // next line, which places the container from the start, would undo it.
    gesture_.startPosition += container_->getPosition() - beforeZoom;
    setContainerPosition(gesture_.startPosition + (middle - (first.downPoint + second.downPoint) / 2.f));
}

void JXAScrollView::onTouchesEndedAll(const Touches& touches, Event* event) {
    // Hearing all touches at once, the view is also told of those that began outside it.
    if (!followsAnyOf(touches)) return;
    updateTouchInfos(touches);
    if (delegate_ && !delegate_->onScrollviewEndTouch(this, touchInfos_, event)) return;

    // Read before liftFingers, which sets the mode to None with the last finger.
    const bool wasLongPress = dragMode_ == DragMode::LongPress;
    liftFingers(touches);
    if (!touchInfos_.empty()) return;

    state_ = State::Free;
    if (wasLongPress) return;
    // The sample point is still that of the drag, since setDragMode returns early for None without
    // resetting it.
    const Vec2 swipe = locationOf(touches.front()) - gesture_.samplePoint;
    turnPages(swipe);
    startFling(swipe);
}

void JXAScrollView::onTouchesCancelledAll(const Touches& touches, Event*) {
    if (followsAnyOf(touches)) liftFingers(touches);
}

void JXAScrollView::liftFingers(const Touches& touches) {
    removeTouchInfos(touches);
    updateTouchInfosDownPoint();
    setDragMode(static_cast<DragMode>(touchInfos_.size()));
}

void JXAScrollView::turnPages(Vec2 swipe) {
    for (const Axis axis : {kX, kY}) {
        // Later pages lie to the right and below, so they are reached by swiping left and up.
        const float forward = axis == kX ? -swipe.x : swipe.y;
        if (std::abs(forward) <= kShortestPageTurn) continue;
        const int previous = pageIndex_[axis];
        setPageIndex(axis, previous + (forward > 0 ? 1 : -1));
        // At the first or last page setPageIndex ignores the step, so the delegate is not told.
        // Under the edge policy, pullBackToPage moves the content to the new page in the frames
        // that follow.
        if (pageIndex_[axis] != previous && delegate_) delegate_->onViewPageChanged(this, pageIndex_.x, pageIndex_.y);
    }
}

void JXAScrollView::startFling(Vec2 swipe) {
    const std::int64_t elapsed = Clock::milliseconds() - gesture_.sampleTime;
    if (elapsed < 1 || gesture_.multiTouch) return;
    for (const Axis axis : {kX, kY}) {
        if (std::abs(swipe[axis]) > kShortestFling && (policy_ == Policy::Center || overflows(axis))) {
            // A swipe of 30 points in 150 ms gives 200 points per second. An elapsed time of 0,
            // which would divide by zero, was turned away above.
            velocity_[axis] = swipe[axis] / (static_cast<float>(elapsed) / kMillisecondsPerSecond);
        }
    }
}

}  // namespace quorrix::JXANIM
