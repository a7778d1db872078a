/*
 * Exercises a scroll view by pressing, dragging and lifting fingers, stepping frames and reading
 * where its container ends up. The fixture is also the view's delegate: it counts scroll
 * callbacks, gathers page changes as text and can refuse a touch. Time passes only in step, so the
 * steps between touches decide speed, rest and long press. The later tests cover zoom, queued
 * moves, scroll bars and a view built from a scene draft.
 */
#include <string>

#include "engine/base/Text.h"
#include "scene/SampleArt.h"
#include "scene/widgets/scroll/JXAScrollView.h"
#include "support/Picture.h"
#include "support/SceneDraft.h"
#include "support/Stage.h"

namespace quorrix::test {
namespace {

using namespace JXANIM;

/// A view of 200 x 400 points in the scene's lower-left corner.
class ScrollViewTest : public Stage, public JXAScrollViewDelegate {
protected:
    ScrollViewTest() {
        view->setContentSize({200, 400});
        view->setDelegate(this);
        scene->addChild(view);
    }

    // Replaces the view's content. The returned pointer is good only until the next call, which
    // lets the old node go.
    Node* show(Size size, Vec2 position = {0, 0}) {
        auto content = make<Node>();
        content->setContentSize(size);
        view->setContentNode(content, position);
        return content;
    }

    // Zero puts the content's top left corner at the view's. Scrolling towards the right end makes
    // x negative, and towards the bottom makes y positive.
    Vec2 offset() const { return view->getContainer()->getPosition(); }

    /// Moves one finger evenly and without a rest.
    void swipe(Vec2 from, Vec2 by, int frames) {
        press(from);
        for (int i = 1; i <= frames; ++i) {
            // Time has to pass before each drag for the swipe to have a speed; the lift comes in
            // the same frame as the last drag, so the finger never rests.
            step();
            drag(from + by * float(i) / float(frames));
        }
        lift(from + by);
    }

    // Both fingers move in one dispatch, so the view sees no state in between with only one of
    // them moved.
    void dragBoth(Vec2 first, Vec2 second) {
        const Pointer fingers[] = {{0, first}, {1, second}};
        director.getInput().dispatchTouches(TouchPhase::Moved, fingers);
    }

    void onViewScrolled(JXAScrollView*) override { ++scrolls; }
    void onViewPageChanged(JXAScrollView*, int x, int y) override { pages += concat(x, ",", y, " "); }
    bool onScrollviewBeginTouch(JXAScrollView*, const TouchInfos&, Event*) override { return allowsTouches; }

    Ptr<JXAScrollView> view = JXAScrollView::create(true);
    int scrolls = 0;
    std::string pages;
    bool allowsTouches = true;
};

TEST_F(ScrollViewTest, FollowsTheFingerAndResistsAtTheEdges) {
    using enum JXAScrollView::Direction;
    // Content of 300 x 600 can move from 0 to -100 across and from 0 to 200 upward. Beyond that a
    // tenth of the drag remains: -150 gives -100 - 5, and 300 gives 200 + 10. Without bounce the
    // offset stops at the limit, and content that fits does not move at all.
    const struct {
        const char* name;
        Size content;
        JXAScrollView::Direction direction;
        bool bounces;
        Vec2 drag, offset;
    } cases[] = {
        {"both ways", {300, 600}, Both, true, {-40, 70}, {-40, 70}},
        {"vertical only", {300, 600}, Vertical, true, {-40, 70}, {0, 70}},
        {"horizontal only", {300, 600}, Horizontal, true, {-40, 70}, {-40, 0}},
        {"content that fits", {200, 400}, Both, true, {-40, 70}, {0, 0}},
        {"past the top left", {300, 600}, Both, true, {50, -100}, {5, -10}},
        {"past the bottom right", {300, 600}, Both, true, {-150, 300}, {-105, 210}},
        {"without bounce", {300, 600}, Both, false, {-150, -100}, {-100, 0}},
    };
    for (const auto& c : cases) {
        show(c.content);
        view->setDirection(c.direction);
        view->setBounceEnabled(c.bounces);
        press({100, 200});
        drag(Vec2{100, 200} + c.drag);
        // The finger is still down, so an overshoot must hold for these frames and not spring back
        // yet.
        step(3);
        EXPECT_TRUE(isAt(offset(), c.offset)) << c.name;
        lift(Vec2{100, 200} + c.drag);
    }
}

TEST_F(ScrollViewTest, SpringsBackByHalvesAndThenStandsStill) {
    // The content is narrower than the view, so x goes straight to 0, while y halves its overshoot
    // of 16 with each frame.
    show({100, 600}, {30, -16});
    step();
    EXPECT_TRUE(isAt(offset(), {0, -8}));
    step();
    EXPECT_TRUE(isAt(offset(), {0, -4}));
    step(200);
    // Halving alone would go on in ever smaller steps; by now the view must have come to rest and
    // stopped calling its delegate.
    scrolls = 0;
    step(10);
    EXPECT_EQ(scrolls, 0);
}

TEST_F(ScrollViewTest, FlingsAtTheFingersSpeedAndDecaysPerFrame) {
    show({200, 5000});
    swipe({100, 50}, {0, 300}, 30);
    // 300 points in 30 frames is 600 a second, so a frame of a sixtieth adds 10.
    step();
    EXPECT_NEAR(offset().y, 300 + 600 / 60., 0.05);
    // The speed drops by 2 percent per frame however long the frame lasts: 600 * 0.98 * 0.1 adds
    // 58.8 to the 310.
    step(1, 0.1f);
    EXPECT_NEAR(offset().y, 310 + 600 * 0.98 * 0.1, 0.3);

    show({200, 800});
    view->setBounceEnabled(false);
    swipe({100, 50}, {0, 300}, 30);
    // The fling starts at 300 with 400 as its limit. Checking in each frame catches an overshoot
    // that is corrected later.
    for (int frame = 0; frame < 60; ++frame, step()) ASSERT_LE(offset().y, 400);
    EXPECT_EQ(offset().y, 400);
}

TEST_F(ScrollViewTest, AFingerThatRestedFlingsOnlyByWhatItDidSince) {
    show({200, 5000});
    press({100, 50});
    step();
    drag({100, 100});
    step();
    drag({100, 250});
    // The fast 200 points lie before this rest. Averaged over the whole touch they would still
    // fling the content at some 1200 points a second, but only the last point counts.
    step(7);
    drag({100, 251});
    step();
    lift({100, 251});
    step(10);
    EXPECT_TRUE(isAt(offset(), {0, 201}));
}

TEST_F(ScrollViewTest, TurnsPagesAndSettlesOnThem) {
    show({600, 800});
    view->setPageCountX(3);
    view->setPageCountY(2);
    view->setPageIndexX(1);
    // The pages are 0 to 2, so this request is ignored and page 1, at -200, stands.
    view->setPageIndexX(3);
    step(40);
    EXPECT_TRUE(isAt(offset(), {-200, 0}));

    // Moves 60 points right and up, which turns x from 1 to 0 and y from 0 to 1, with one callback
    // per axis. The same stroke again finds both at their ends, and the last one covers exactly 50
    // points, which is not enough.
    press({50, 100});
    lift({110, 160});
    press({50, 100});
    lift({110, 160});
    press({150, 100});
    lift({100, 100});
    EXPECT_EQ(pages, "0,0 0,1 ") << "neither past the ends nor at exactly 50 points";
    step(40);
    EXPECT_TRUE(isAt(offset(), {0, 400}));

    view->setPageCountY(0);
    step(40);
    EXPECT_TRUE(isAt(offset(), {0, 400}));
}

TEST_F(ScrollViewTest, IgnoresTouchesThatAreNotItsOwn) {
    show({200, 5000});
    for (const bool allAtOnce : {false, true}) {
        view->setTouchAllAtOnceMode(allAtOnce);
        // The press lands one point outside the view and then moves in, which must not start a
        // scroll.
        swipe({201, 50}, {-50, 300}, 5);
        step(5);

        view->setEnabled(false);
        swipe({100, 50}, {0, 300}, 5);
        view->setEnabled(true);

        scene->setVisible(false);
        swipe({100, 50}, {0, 300}, 5);
        scene->setVisible(true);
        step(5);
        EXPECT_EQ(scrolls, 0) << allAtOnce;
    }
}

TEST_F(ScrollViewTest, ARefusedTouchDoesNotSpoilTheNext) {
    show({200, 5000});
    allowsTouches = false;
    swipe({100, 50}, {0, 100}, 10);
    EXPECT_EQ(scrolls, 0);

    allowsTouches = true;
    // Had the refused finger stayed on record, this one would be the second and would not fling.
    // It moves 10 points a frame, so one more frame gives 110.
    swipe({100, 50}, {0, 100}, 10);
    step();
    EXPECT_NEAR(offset().y, 110, 0.1) << "it pans, and flings as a single finger does";
}

TEST_F(ScrollViewTest, PinchesAboutTheFingersAndSpringsBackToItsLimits) {
    const Node* content = show({400, 800}, {-100, 200});
    view->setTouchAllAtOnceMode(true);
    view->setZoomEnabled(true);
    view->setConentScaleLimit(1, 3);
    view->setZoomBounceValue(1);
    const Vec2 between = content->convertToNodeSpace({100, 150});

    press({90, 150}, 0);
    press({110, 150}, 1);
    // The distance goes from 20 to 40 points, which doubles the scale, and the content under the
    // midpoint stays there.
    dragBoth({80, 150}, {120, 150});
    EXPECT_FLOAT_EQ(view->getContentScale(), 2);
    EXPECT_TRUE(isAt(content->convertToWorldSpace(between), {100, 150}));

    // Ten times the first distance, but the scale stops at the limit of 3 plus the bounce of 1.
    // After the lift half the excess goes in a frame, hence 3.5.
    dragBoth({0, 150}, {200, 150});
    lift({0, 150}, 0);
    lift({200, 150}, 1);
    EXPECT_FLOAT_EQ(view->getContentScale(), 4);
    step();
    EXPECT_FLOAT_EQ(view->getContentScale(), 3.5f);

    step(40);
    // The distance is 0 here and cannot serve as a divisor. The pinch starts at 40 points with
    // scale 3, and closing to 20 halves it.
    press({100, 150}, 0);
    press({100, 150}, 1);
    drag({140, 150}, 1);
    drag({120, 150}, 1);
    EXPECT_FLOAT_EQ(view->getContentScale(), 1.5f) << "fingers on one spot start their pinch once they part";
}

TEST_F(ScrollViewTest, TwoFingersWithoutZoomPanButDoNotFling) {
    show({200, 5000});
    press({50, 100}, 0);
    press({150, 100}, 1);
    dragBoth({50, 150}, {150, 150});
    // The other finger pans on from 50 to 100, but a touch that once had two fingers must not
    // fling.
    lift({150, 150}, 1);
    step();
    drag({50, 200});
    lift({50, 200});
    step(5);
    EXPECT_TRUE(isAt(offset(), {0, 100}));
}

TEST_F(ScrollViewTest, ALongPressHoldsTheContentStill) {
    show({600, 5000});
    view->setPageCountX(3);
    view->longPressTime = 0.1f;
    press({150, 100});
    // Twelve frames are 0.2 seconds, past the long press time, with the finger at rest.
    step(12);
    drag({50, 300});
    EXPECT_EQ(view->getDragMode(), JXAScrollView::DragMode::LongPress);
    step();
    // Lifted 130 points to the left, which would turn a page if this were not a long press.
    lift({20, 350});
    step(5);
    EXPECT_EQ(scrolls, 0);
    EXPECT_EQ(pages, "");

    press({150, 100});
    drag({150, 110});
    step(12);
    drag({150, 200});
    EXPECT_TRUE(isAt(offset(), {0, 100})) << "a finger that moved in time goes on panning";
}

TEST_F(ScrollViewTest, TheCentringPolicyLeavesAFifthOfTheOvershoot) {
    // The policy's limit is x = 100, where the content's left edge meets the middle of the view.
    // Of the 100 points beyond it 20 are left, hence 120.
    Node* content = show({300, 300}, {200, 0});
    view->setScrollPolicy(JXAScrollView::Policy::Center);
    view->getScrollPolicyCenter()->setBoundNode(content);
    step();
    EXPECT_TRUE(isAt(offset(), {120, 0}));

    // Replaces the bound node, which the policy does not keep alive; its check must then answer
    // false.
    show({300, 300}, {200, 0});
    step();
    EXPECT_FALSE(view->getScrollPolicyCenter()->checkContainerPosition()) << "the bound node is gone";
}

TEST_F(ScrollViewTest, PlaysQueuedMovesWhoseCallbacksMayChangeTheQueue) {
    show({200, 5000});
    // Runs while the queue is being played. It drops the move to 4000, whose callback would fail
    // the test, and queues one of no duration that waits for the next step.
    view->setContainerPositionAnimated({0, 100}, 1, [&] {
        view->clearAllPositionAnimation();
        view->setContainerPositionAnimated({0, 700}, 0, [&] { pages = "arrived"; });
    });
    view->setContainerPositionAnimated({0, 4000}, 1, [] { ADD_FAILURE(); });
    step(1, 0.25f);
    EXPECT_TRUE(isAt(offset(), {0, 25}));
    step(1, 1);
    EXPECT_TRUE(isAt(offset(), {0, 100}));
    step(1, 0);
    EXPECT_TRUE(isAt(offset(), {0, 700}));
    EXPECT_EQ(pages, "arrived");
}

TEST_F(ScrollViewTest, AnimatesTheZoomUntilItIsWithinATenth) {
    show({200, 400});
    view->setConentScaleLimit(1, 5);
    int calls = 0;
    view->setContentScaleAnimated(1, [&] { ++calls; });
    EXPECT_EQ(calls, 1);

    view->setContentScaleAnimated(2, [&] { ++calls; });
    // The animation ends once it is within 0.1 of its target and does not jump the rest, so the
    // scale stays near 1.9.
    step(230);
    EXPECT_EQ(calls, 1);
    step(50);
    EXPECT_EQ(calls, 2);
    EXPECT_NEAR(view->getContentScale(), 1.9, 0.005);
}

TEST_F(ScrollViewTest, TheContentStaysAtTheTopWhenTheViewIsResized) {
    const Node* content = show({200, 600});
    view->setContentSize({200, 300});
    EXPECT_TRUE(isAt(content->convertToWorldSpace({0, 600}), {0, 300}));
}

TEST_F(ScrollViewTest, TheScrollBarsHandleRunsFromEndToEnd) {
    installSampleArt();
    // Leaves 50 points above and below, so the bar runs from 50 to 350, centred 10 points from the
    // right edge.
    view->setScrollMargin(50, 50, 10);
    view->setScrollBarBackgroundImage("plain.png", 2, 2, 2, 2);
    view->setScrollBarHandleImage("tile.png");
    const auto handleTouches = [&](float y) {
        step();
        const Picture picture = Picture::ofScene(1);
        // The bounds also show that the handle never sticks out of the bar.
        return isNear(picture.at(190, y), kTileColor) && picture.inkBounds() == Rect(185, 50, 10, 300);
    };
    show({200, 400});
    EXPECT_TRUE(handleTouches(349.5f)) << "with nothing to scroll";
    show({200, 1000}, {0, 300});
    EXPECT_TRUE(handleTouches(200));
    view->setContainerPosition({0, 600});
    EXPECT_TRUE(handleTouches(50.5f));
}

TEST_F(ScrollViewTest, AScenesViewScrollsAndClipsItsContent) {
    installSampleArt();
    // Only the draft's own view is to be drawn and touched here.
    view->removeFromParent();
    SceneDraft{.nodes = {{enNodeType::Sprite,
                          "square",
                          {{Attr::Position, Vec3{50, 150, 0}}, {Attr::SpriteImage, "plain.png"}}}},
               .rootFields = {{Attr::ContentSize, Size{100, 300}}}}
        .install("page.jxe");
    scene->addChild(SceneDraft{.nodes = {{enNodeType::ScrollView,
                                          "list",
                                          {{Attr::ContentSize, Size{100, 100}},
                                           {Attr::Position, Vec3{150, 250, 0}},
                                           {Attr::ScrollScene, "page.jxe"}}}}}
                        .load());
    // The list spans 200 to 300 in height and shows the top of a page of 300, so the square lies
    // at 145 to 155, out of sight. Dragged up by 50 it reaches 205, and the part below 200 is cut
    // off.
    EXPECT_EQ(Picture::ofScene(1).count(kPlainColor), 0);
    press({150, 210});
    drag({150, 260});
    EXPECT_EQ(Picture::ofScene(1).inkBounds(), Rect(145, 200, 10, 5));
}

}  // namespace
}  // namespace quorrix::test
