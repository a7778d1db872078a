/*
 * Checks what a frame does and in which order: callbacks append short marks to one string, and
 * most tests compare it after a number of steps. The later tests cover scene changes, fitting the
 * design area into a frame and the notification centre.
 */
#include "engine/nodes/Director.h"

#include <string>

#include "engine/actions/Actions.h"
#include "support/Stage.h"

namespace quorrix::test {
namespace {

struct Ticker : Node {
    void update(float) override { onUpdate(); }

    std::function<void()> onUpdate;
};

class DirectorTest : public Stage {
protected:
    Ptr<Ticker> ticker(std::function<void()> onUpdate, int priority = 0) {
        auto node = addTo<Ticker>(scene);
        node->onUpdate = std::move(onUpdate);
        node->scheduleUpdate(priority);
        return node;
    }

    // Keeps the pointer, not a copy, so pass text that outlives the callback.
    auto note(const char* text) {
        return [this, text] { log += text; };
    }

    std::string log;
};

TEST_F(DirectorTest, AFrameRunsActionsThenUpdatesByPriorityThenTimers) {
    scene->scheduleOnce("timer", 0, note("t"));
    auto first = ticker(note("1"));
    ticker(note("2"));
    director.getScheduler().scheduleUpdate(this, -1, [&](float) { log += "0"; });
    // Scheduling again at the same priority neither doubles the update nor moves it behind the
    // second ticker.
    first->scheduleUpdate();
    scene->runAction(actions::call(note("a")));
    step(2);
    EXPECT_EQ(log, "a012t012");

    director.pause();
    step();
    director.resume();
    // A new priority does move it: 5 runs after 0, so 012 becomes 021.
    first->scheduleUpdate(5);
    step();
    EXPECT_EQ(log, "a012t012021");
}

TEST_F(DirectorTest, CallbacksMayUnscheduleAndRemoveAnything) {
    Ptr<Ticker> victim;
    // In frame one the victim loses its turn and the new ticker has to wait; frames two and three
    // give nn.
    Ptr<Ticker> once = ticker([&] {
        log += "o";
        once->removeFromParent();
        victim->unscheduleUpdate();
        ticker(note("n"));
    });
    victim = ticker(note("v"));
    // Forty characters normally need heap memory, so reading text after unscheduling shows whether
    // the running callback is still intact.
    scene->schedule("tick", 0, [&, text = std::string(40, 't')](float) {
        scene->unschedule("tick");
        log += text.back();
    });
    step(3);
    EXPECT_EQ(log, "otnn");
}

TEST_F(DirectorTest, TimersAreKeyedAndKeepTheirBeat) {
    scene->scheduleOnce("advert", 0.1f, note("replaced"));
    scene->scheduleOnce("advert", 1, [&] {
        log += "first";
        scene->scheduleOnce("advert", 0.1f, note(" again"));
    });
    int beats = 0;
    // A beat lasts 1.5 frames. Carrying the remainder gives 1 / 0.025 = 40 beats in the first
    // second; restarting from zero would give 30.
    scene->schedule("beat", 0.025f, [&](float) { ++beats; });

    step(59);
    EXPECT_EQ(log, "");
    step();
    EXPECT_EQ(log, "first");
    EXPECT_EQ(beats, 40);
    step(1, 30);
    step(2, 0.001f);
    EXPECT_EQ(log, "first again");
    EXPECT_EQ(beats, 41) << "a stall is not made up for";
}

TEST_F(DirectorTest, WhatANodeSchedulesWaitsForTheStageAndDiesWithIt) {
    auto node = make<Node>();
    node->scheduleOnce("timer", 0, note("t"));
    node->runAction(actions::call(note("a")));
    {
        auto doomed = make<Node>();
        doomed->scheduleOnce("timer", 0, note("dead"));
        doomed->runAction(actions::call(note("dead")));
    }
    step(5);
    EXPECT_EQ(log, "");
    scene->addChild(node);
    step(5);
    EXPECT_EQ(log, "at");
}

TEST_F(DirectorTest, SwitchesAndEndsScenesAtTheEndOfAStep) {
    // Gives up the fixture's own reference, so the weak pointer shows when the director lets go.
    const Weak<Scene> first = std::exchange(scene, make<Scene>());
    first->scheduleOnce("switch", 0, [&] {
        director.replaceScene(scene);
        EXPECT_EQ(director.getRunningScene(), first.get());
    });
    step();
    EXPECT_FALSE(first);
    EXPECT_TRUE(scene->isRunning());

    director.end();
    EXPECT_FALSE(director.hasEnded());
    step();
    EXPECT_TRUE(director.hasEnded());
    EXPECT_FALSE(scene->isRunning());
}

TEST_F(DirectorTest, ShowsAllOfTheDesignAreaInAnyFrame) {
    // The smaller ratio sets the scale: 1000 x 667 gives min(2.67, 1) = 1, so the area is 375 wide
    // with a bar of (1000 - 375) / 2, rounded down to 312. The empty frame keeps the viewport of
    // the row above, so the order of rows matters.
    const struct {
        Size frame;
        Rect viewport;
    } cases[] = {
        {{750, 1334}, {0, 0, 750, 1334}},
        {{1000, 667}, {312, 0, 375, 667}},
        {{750, 1534}, {0, 100, 750, 1334}},
        {{0, 0}, {0, 100, 750, 1334}},
    };
    director.setDesignSize({375, 667});
    for (const auto& [frame, viewport] : cases) {
        director.setFrameSize(frame);
        EXPECT_EQ(director.getViewport(), viewport);
        const Vec2 topRight{viewport.maxX(), director.getFrameSize().height - viewport.maxY()};
        EXPECT_TRUE(isAt(director.pixelToPoint(topRight), {375, 667}));
        EXPECT_TRUE(isAt(director.pixelToPoint(director.pointToPixel({20, 30})), {20, 30}));
    }
}

TEST_F(DirectorTest, NoticesReachOnlyThoseWhoStillObserve) {
    NotificationCenter& center = NotificationCenter::getInstance();
    auto a = make<Node>(), b = make<Node>(), c = make<Node>(), dead = make<Node>();
    center.addObserver(a, "gold", [&](Ref*) { log += "replaced"; });
    // Same observer and name, so this replaces the entry above. It removes itself and b during the
    // post, which leaves c: ac, then c for the second post.
    center.addObserver(a, "gold", [&](Ref* object) {
        center.removeObserver(a, "gold");
        center.removeAllObservers(b);
        log += object == scene ? "a" : "?";
    });
    center.addObserver(b, "gold", [&](Ref*) { log += "b"; });
    center.addObserver(c, "gold", [&](Ref*) { log += "c"; });
    center.addObserver(c, "lives", [&](Ref*) { log += "other"; });
    center.addObserver(dead, "gold", [&](Ref*) { log += "dead"; });
    dead.reset();

    center.post("gold", scene);
    center.post("gold");
    EXPECT_EQ(log, "acc");
}

}  // namespace
}  // namespace quorrix::test
