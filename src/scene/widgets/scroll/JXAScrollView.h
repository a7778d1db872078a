#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/display/NineSlice.h"
#include "engine/display/Sprite.h"
#include "engine/nodes/Layer.h"
#include "scene/widgets/scroll/JXAScrollPolicyCenter.h"
#include "scene/widgets/scroll/JXAScrollViewDelegate.h"

namespace quorrix::JXANIM {

/// A queued, animated move of a scroll view's container.
struct t_movetoInfo {
    float elapsed = 0;
    float duration = 0;
    Vec2 start{0};
    Vec2 target{0};
    std::function<void()> callback;
};

/// A window onto one content node, which the player can pan, fling, pinch, page through and pull past its edges.
///
/// The content sits in a container whose position is that of its top-left corner, measured from the view's: a negative
/// x shows content further right, a positive y content further down.
class JXAScrollView : public Layer {
public:
    enum class Direction { Both, Horizontal, Vertical };
    enum class Policy { Edges, Center };
    /// `Pan` and `Pinch` are numbered for the fingers they take.
    enum class DragMode { None, Pan, Pinch, LongPress };

    explicit JXAScrollView(bool clipping);
    /// Lives to the end of the frame unless somebody takes it.
    static JXAScrollView* create(bool clipping);

    /// What is left of a fling's speed after each frame, however long the frame.
    float flingDecay = 0.98f;
    /// Seconds that a finger must rest before its drag becomes a long press; 0 or less for never.
    float longPressTime = -1;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void setContentSize(const Size& size) override;
    void updateStencil();

    // Content

    /// Takes the node's present size as the area to scroll, and puts the container at `position`. Null is ignored.
    void setContentNode(Node* node, Vec2 position = Vec2{0});
    Node* getContentNode() const { return contentNode_; }
    Node* getContainer() const { return container_; }
    static Size getScaledContentSize(const Node* node);
    bool isParentVisibled() const;

    // Settings

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// The delegate is not held.
    void setDelegate(JXAScrollViewDelegate* delegate) { delegate_ = delegate; }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setBounceEnabled(bool enabled) { bounces_ = enabled; }
    bool isBounceEnabled() const { return bounces_; }
    void setScrollPolicy(Policy policy) { policy_ = policy; }
    JXAScrollPolicyCenter* getScrollPolicyCenter() { return &policyCenter_; }
    /// Whether the view hears all fingers at once, and so swallows none.
    void setTouchAllAtOnceMode(bool allAtOnce);
    bool isTouchAllAtOnceMode() const { return allAtOnce_; }

    /// There is always at least one page.
    void setPageCountX(int count) { setPageCount(kX, count); }
    void setPageCountY(int count) { setPageCount(kY, count); }
    /// An index out of range is ignored. The page comes into view with the next free frames, unannounced.
    void setPageIndexX(int index) { setPageIndex(kX, index); }
    void setPageIndexY(int index) { setPageIndex(kY, index); }

    void setZoomEnabled(bool enabled) { zoomEnabled_ = enabled; }
    bool isZoomEnabled() const { return zoomEnabled_; }
    void setConentScaleLimit(float minimum, float maximum);
    /// How far a pinch may go past the limits.
    void setZoomBounceValue(float value) { zoomBounce_ = value; }
    float getZoomBounceValue() const { return zoomBounce_; }

    // Position and zoom

    /// On a real change, runs `onContainerScrolled` and then tells the delegate.
    void setContainerPosition(Vec2 position);
    /// Queues a move that starts from where the container is now.
    void setContainerPositionAnimated(Vec2 target, float duration, std::function<void()> callback = {});
    /// Takes the first move off the queue and calls its callback.
    void moveToAnimationCompleted();
    /// Drops the queued moves without calling their callbacks.
    void clearAllPositionAnimation() { moves_.clear(); }
    float getContentScale() const { return container_->getScale(); }
    /// Zooms about a point of the view's space, which stays where it is.
    void setContentScale(float scale, Vec2 point);
    void setContentScaleAnimated(float scale, std::function<void()> callback = {});
    /// Ends any gesture and fling. The view then stands still until a touch ends on it.
    void stopAnimation();

    // The vertical scroll bar, which needs both its images

    void setScrollBarBackgroundImage(const std::string& frameName, float insetLeft, float insetTop, float insetRight,
                                     float insetBottom);
    void setScrollBarHandleImage(const std::string& frameName);
    void setScrollMargin(float top, float bottom, float right);
    void setScrollBarVisible(bool visible);
    void updateScrollBar();

    // Touches

    /// Replaces all of the view's listeners with the one for its touch mode.
    void addTouchEvent();
    DragMode getDragMode() const { return dragMode_; }
    /// A pan or a pinch starts over from where the fingers and the container are now.
    void setDragMode(DragMode mode);
    void removeTouchInfos(const Touches& touches);
    void updateTouchInfos(const Touches& touches);
    void updateTouchInfosDownPoint();

    bool onTouchesBeganAll(const Touches& touches, Event* event);
    void onTouchesMovedAll(const Touches& touches, Event* event);
    void onTouchesEndedAll(const Touches& touches, Event* event);
    void onTouchesCancelledAll(const Touches& touches, Event* event);

    bool onTouchBegan(Touch* touch, Event* event) override { return onTouchesBeganAll({touch}, event); }
    void onTouchMoved(Touch* touch, Event* event) override { onTouchesMoved({touch}, event); }
    void onTouchEnded(Touch* touch, Event* event) override { onTouchesEnded({touch}, event); }
    void onTouchCancelled(Touch* touch, Event* event) override { onTouchesCancelled({touch}, event); }
    void onTouchesBegan(const Touches& touches, Event* event) override { onTouchesBeganAll(touches, event); }
    void onTouchesMoved(const Touches& touches, Event* event) override { onTouchesMovedAll(touches, event); }
    void onTouchesEnded(const Touches& touches, Event* event) override { onTouchesEndedAll(touches, event); }
    void onTouchesCancelled(const Touches& touches, Event* event) override { onTouchesCancelledAll(touches, event); }

    /// Runs whenever the container has moved.
    virtual void onContainerScrolled() {}

private:
    enum Axis { kX, kY };
    enum class State { Stopped, Free, Touching };

    /// The container positions between which a stretch of content fills the view, along one axis.
    struct Range {
        float low;
        float high;
    };

    struct ScrollBar {
        Ptr<NineSlice> background;
        Ptr<Sprite> handle;
        float topMargin = 0;
        float bottomMargin = 0;
        float rightMargin = 0;
        bool dirty = true;
    };

    /// What the view remembers of the gesture under way. Times are milliseconds of the wall clock.
    struct Gesture {
        Vec2 startPosition{0};
        float startScale = 1;
        /// Where and when the measurement of the release velocity began.
        Vec2 samplePoint{0};
        std::int64_t sampleTime = 0;
        std::int64_t lastMoveTime = 0;
        std::int64_t downTime = 0;
        bool multiTouch = false;
        bool longPressArmed = false;
    };

    void setPageCount(Axis axis, int count);
    void setPageIndex(Axis axis, int index);
    bool allows(Axis axis) const;
    bool overflows(Axis axis) const;
    Range rangeOf(Axis axis, int page, int pageCount) const;
    void replaceScrollBarPart(Node* previous, Node* part);
    void placeScrollBarBackground();

    void advanceQueuedMove(float dt);
    void pullBackToPage();
    void fling(Vec2 from, float dt);
    void animateZoom();

    Vec2 locationOf(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }
    bool followsAnyOf(const Touches& touches) const;
    void detectLongPress(const Touch* touch);
    void pan();
    float resistAtEdges(Axis axis, float position) const;
    void pinch();
    void liftFingers(const Touches& touches);
    void turnPages(Vec2 swipe);
    void startFling(Vec2 swipe);

    Ptr<Node> clipNode_;
    Ptr<Node> topLeftNode_;
    Ptr<Node> container_;
    Ptr<Node> contentNode_;
    ScrollBar bar_;
    JXAScrollViewDelegate* delegate_ = nullptr;
    JXAScrollPolicyCenter policyCenter_{*this};

    Direction direction_ = Direction::Both;
    Policy policy_ = Policy::Edges;
    glm::ivec2 pageIndex_{0};
    glm::ivec2 pageCount_{1};
    bool enabled_ = true;
    bool bounces_ = true;
    bool allAtOnce_ = false;

    bool zoomEnabled_ = false;
    float minimumScale_ = 1;
    float maximumScale_ = 1;
    float zoomBounce_ = 0;
    /// The goal of the zoom animation, or 0.
    float targetScale_ = 0;
    std::function<void()> zoomCallback_;

    State state_ = State::Free;
    DragMode dragMode_ = DragMode::None;
    TouchInfos touchInfos_;
    Gesture gesture_;
    Vec2 velocity_{0};
    std::deque<t_movetoInfo> moves_;
};

}  // namespace quorrix::JXANIM
