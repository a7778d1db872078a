/*
 * Checks the timing and results of actions by running them on nodes of a test scene and stepping
 * the frames by hand. Sixty default steps make one second, so the expected values can be worked
 * out exactly. Moving actions are judged by the node's state, and the order of callbacks by the
 * log that note appends to.
 */
#include <climits>
#include <string>

#include "engine/actions/Actions.h"
#include "support/Stage.h"

namespace quorrix::test {
namespace {

using namespace actions;

class ActionTest : public Stage {
protected:
    // The closure keeps the pointer, not a copy of the text, so pass literals. It also uses the
    // fixture's log.
    Ptr<Action> note(const char* text) {
        return call([this, text] { log += text; });
    }

    Ptr<Node> node = addTo(scene);
    std::string log;
};

Vec2 position(const Node& n) { return n.getPosition(); }
// Packs two values into a Vec2, as its neighbours do, so that one table and one isAt can compare
// every kind of action.
Vec2 rotation(const Node& n) { return {n.getRotation3D().x, n.getRotation()}; }
Vec2 scale(const Node& n) { return {n.getScaleX(), n.getScaleY()}; }
Vec2 skew(const Node& n) { return n.getSkew(); }
Vec2 redAndOpacity(const Node& n) { return {n.getColor().r, n.getOpacity()}; }

TEST_F(ActionTest, EachActionPassesItsHalfwayPointAndEndsExactly) {
    // For bezierTo these points are absolute, for bezierBy they count from the start. Halfway the
    // weights are 1/8, 3/8, 3/8, 1/8, so bezierBy has moved 0.375 * 10 + 0.375 * 90 + 0.125 * 90 =
    // 48.75 across, to 58.75.
    const Bezier arch{.control1 = {10, 100}, .control2 = {90, 100}, .end = {90, 20}};
    const struct {
        const char* name;
        Ptr<Action> action;
        Vec2 (*read)(const Node&);
        // Worked out from the starting state set in the loop. rotateTo 350 from 30 turns back by
        // 40 and so ends at -10, while rotateBy 360 really ends at 390. tintBy would reach 300 and
        // stops at 255. Easing in with 2 and out with 0.5 both square the time, so halfway a
        // quarter of 100 is done: 10 + 25 = 35.
        Vec2 halfway, end;
    } cases[] = {
        {"moveTo", moveTo(1, {30.1f, 0}), position, {20.05f, 10}, {30.1f, 0}},
        {"moveBy", moveBy(1, {30, -10}), position, {25, 15}, {40, 10}},
        {"jumpTo", jumpTo(1, {50, 20}, 8, 1), position, {30, 28}, {50, 20}},
        {"jumpBy", jumpBy(1, {50, 0}, 8, 3), position, {35, 28}, {60, 20}},
        {"bezierTo", bezierTo(1, arch), position, {50, 80}, {90, 20}},
        {"bezierBy", bezierBy(1, arch), position, {58.75f, 97.5f}, {100, 40}},
        {"rotateTo, the short way", rotateTo(1, 350.f), rotation, {0, 10}, {0, -10}},
        {"rotateBy", rotateBy(1, Vec3{20, 0, 360}), rotation, {10, 210}, {20, 390}},
        {"scaleTo", scaleTo(1, Vec3{4, 0, 1}), scale, {3, 1}, {4, 0}},
        {"scaleBy", scaleBy(1, 3.f), scale, {4, 4}, {6, 6}},
        {"skewTo", skewTo(1, {10, 20}), skew, {7, 10}, {10, 20}},
        {"skewBy", skewBy(1, {10, 20}), skew, {9, 10}, {14, 20}},
        {"fadeOut", fadeOut(1), redAndOpacity, {100, 100}, {100, 0}},
        {"tintTo", tintTo(1, kBlack), redAndOpacity, {50, 200}, {0, 200}},
        {"tintBy stops at the top", tintBy(1, 200, 0, 0), redAndOpacity, {200, 200}, {255, 200}},
        {"ease in", ease(easing::in(2), moveBy(1, {100, 0})), position, {35, 20}, {110, 20}},
        {"ease out", ease(easing::out(0.5f), moveBy(1, {100, 0})), position, {35, 20}, {110, 20}},
        {"back out overshoots", ease(easing::backOut, moveTo(1, {110, 20})), position, {118.77f, 20}, {110, 20}},
        {"spawn", spawn({moveBy(0.25f, {8, 0}), moveBy(1, {0, 8})}), position, {18, 24}, {18, 28}},
        {"repeat", repeat(moveBy(0.2f, {2, 0}), 5), position, {15, 20}, {20, 20}},
    };
    for (const auto& c : cases) {
        auto target = addTo(scene);
        target->setPosition(10, 20);
        target->setRotation(30);
        target->setScale(2);
        target->setSkewX(4);
        target->setOpacity(200);
        target->setColor({100, 0, 0});
        target->runAction(c.action);
        step(30);
        // Rounding is allowed on the way, but the end is checked far more tightly, since errors of
        // single frames must not add up in the final value.
        EXPECT_TRUE(isAt(c.read(*target), c.halfway, 0.01f)) << c.name;
        step(30);
        EXPECT_TRUE(isAt(c.read(*target), c.end, 1e-5f)) << c.name;
        // A finished action has to leave its node by itself.
        EXPECT_EQ(target->getNumberOfRunningActions(), 0) << c.name;
    }
}

TEST_F(ActionTest, ASequenceKeepsTimeAndALongFrameSkipsNoStep) {
    const auto make = [&] {
        // Six steps make 0.1 seconds. b comes at step 6, r at 12, 18 and 24, s in the same frame
        // as the last r, and z at step 30. The null entry is skipped and takes no time.
        return sequence({note("a"), delay(0.1f), nullptr, note("b"), repeat(sequence({delay(0.1f), note("r")}), 3),
                         spawn({note("s"), delay(0.1f)}), note("z")});
    };
    node->runAction(make());
    step(5);
    EXPECT_EQ(log, "a");
    step();
    EXPECT_EQ(log, "ab");
    step(23);
    EXPECT_EQ(log, "abrrrs");
    step();
    EXPECT_EQ(log, "abrrrsz");

    log.clear();
    node->runAction(make());
    // Two long frames in place of thirty short ones: the time left over after one action must pass
    // on to the next, with no callback lost or out of order.
    step(2, 5);
    EXPECT_EQ(log, "abrrrsz");
}

TEST_F(ActionTest, RepeatsForeverWithoutDriftUntilStopped) {
    int rounds = 0;
    // A round takes 15 steps, so 6000 steps make exactly 400. Dropping the remainder of a frame
    // between rounds would show here as a lower count.
    node->runAction(repeatForever(sequence({moveBy(0.25f, {1, 0}), call([&] { ++rounds; })})))->setTag(7);
    node->runAction(blink(100, 100));
    step(6000);
    EXPECT_EQ(rounds, 400);
    EXPECT_NEAR(node->getPositionX(), 400, 0.01f);
    // The blink lasted the same 100 seconds and must leave the node visible at its end.
    EXPECT_TRUE(node->isVisible());

    node->runAction(blink(1, 1));
    node->stopActionsByTag(7);
    step(20);
    EXPECT_EQ(rounds, 400);
    // Stopping by tag ends just the repetition: the new blink runs on, and after a third of its
    // second the node is hidden.
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTest, DegenerateCombinationsNeitherHangNorLinger) {
    // Nobody can wait for this many calls, so an action without duration must not be repeated one
    // by one to the full count.
    node->runAction(repeat(repeat(repeat(call([] {}), INT_MAX), INT_MAX), INT_MAX));
    node->runAction(repeat(note("never"), 0));
    node->runAction(sequence({}));
    // A negative duration and an easing rate of 0 must still bring the node to its target within
    // one step.
    node->runAction(ease(easing::out(0), moveTo(-1, {3, 4})));
    EXPECT_EQ(node->runAction(repeatForever(nullptr)), nullptr);
    step();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    EXPECT_TRUE(isAt(node->getPosition(), {3, 4}));

    // A callback repeated forever runs once per frame, three times here, and the sequence never
    // gets past it.
    node->runAction(sequence({repeatForever(note("f")), note("never")}));
    // In a frame of a million seconds this delay would fit 100 billion times; playing out the
    // rounds would hang the test.
    node->runAction(repeatForever(delay(1e-5f)));
    step(3, 1e6f);
    EXPECT_EQ(log, "fff");
}

TEST_F(ActionTest, ACallbackMayRemoveItsNodeAndStartOrStopActions) {
    auto other = addTo(scene);
    // Held weakly, so that the scene's reference is the one keeping the node alive and its removal
    // can be seen.
    const Weak<Node> leaving = addTo(scene);
    // The callback right after removeSelf still runs in that frame. What lies behind the delay
    // does not, though the 120 steps below outlast it.
    leaving->runAction(sequence({removeSelf(), note("after"), delay(1), note("never")}));
    // The other node's note is stopped before its turn in the same frame. The note started here
    // waits for a later frame, as the first check of the log shows.
    node->runAction(call([&] {
        other->stopAllActions();
        node->runAction(note(" next"));
    }));
    other->runAction(note("never"));

    step();
    EXPECT_EQ(log, "after");
    EXPECT_FALSE(leaving);
    step(120);
    EXPECT_EQ(log, "after next");
}

TEST_F(ActionTest, RunningAnActionAgainRestartsItOnItsNewNode) {
    auto other = addTo(scene);
    // An action serves one node at a time: running it on the other node stops it on the first,
    // which stays at 30, and starts it from zero, so 45 steps give 45.
    const Ptr<Action> move = moveBy(1, {60, 0});
    node->runAction(move);
    step(30);
    other->runAction(move);
    step(45);
    EXPECT_TRUE(isAt(node->getPosition(), {30, 0}));
    EXPECT_TRUE(isAt(other->getPosition(), {45, 0}));
}

}  // namespace
}  // namespace quorrix::test
