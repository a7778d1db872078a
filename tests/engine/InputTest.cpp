/*
 * Sends touches and keys through the director's Input and checks who hears them, in which order
 * and with which touch id. Touch listeners write name, sign and id to a log that heard() empties,
 * so each comparison covers just the events since the last one.
 */
#include "engine/events/Input.h"

#include <string>

#include "engine/base/Text.h"
#include "engine/nodes/Layer.h"
#include "support/Stage.h"

namespace quorrix::test {
namespace {

class InputTest : public Stage {
protected:
    // Members are destroyed before the base class, so the director is reset here, while the log
    // that the listeners write to still exists.
    ~InputTest() override { director.reset(); }

    /// Follows every touch, and logs its name with "v" (down), "~" (moved), "^" (up) or "x" (cancelled) and the id.
    Ptr<TouchListener> listen(Node* node, std::string name, bool swallows = false) {
        const auto noting = [=, this](const char* sign) {
            return [=, this](Touch* touch, Event* event) {
                EXPECT_EQ(event->getCurrentTarget(), node);
                log += concat(name, sign, touch->getId(), " ");
                return true;
            };
        };
        auto listener = make<TouchListener>();
        listener->swallows = swallows;
        listener->onBegan = noting("v");
        listener->onMoved = noting("~");
        listener->onEnded = noting("^");
        listener->onCancelled = noting("x");
        node->addListener(listener);
        return listener;
    }

    std::string heard() { return std::exchange(log, {}); }

    Input& input = director.getInput();
    std::string log;
};

TEST_F(InputTest, TouchesGoFrontToBackUntilSwallowed) {
    auto parent = addTo(scene);
    auto behind = addTo(parent, -1);
    listen(addTo(parent, 1), "top");
    listen(behind, "behind");
    auto parentListener = listen(parent, "parent");
    listen(addTo(parent), "child");
    listen(addTo(&director.getOverlay()), "overlay");
    press({});
    // Front to back is the reverse of drawing: the overlay, then z 1, then the child at 0 before
    // its parent, then z -1. The order in which listeners were added does not count.
    EXPECT_EQ(heard(), "overlayv0 topv0 childv0 parentv0 behindv0 ");
    lift({});
    heard();

    parentListener->swallows = true;
    tap({});
    EXPECT_EQ(heard(), "overlayv0 topv0 childv0 parentv0 overlay^0 top^0 child^0 parent^0 ");

    // Global order 1 lifts it over the rest of the scene, yet not over the overlay, and so out of
    // reach of the swallowing parent.
    behind->setGlobalZOrder(1);
    press({});
    EXPECT_EQ(heard(), "overlayv0 behindv0 topv0 childv0 parentv0 ");
}

TEST_F(InputTest, OnlyAListenerThatTookATouchHearsMoreOfIt) {
    listen(scene, "taker");
    // Refusing outweighs swallowing: the scene behind still hears the touch.
    listen(addTo(scene), "refuser", true)->onBegan = [](Touch*, Event*) { return false; };
    drag({1, 1});
    press({2, 2});
    listen(addTo(scene), "late");
    drag({3, 3});
    lift({3, 3});
    lift({3, 3});
    EXPECT_EQ(heard(), "takerv0 taker~0 taker^0 ");
}

TEST_F(InputTest, TouchIdsAreReusedLowestFirst) {
    listen(scene, "");
    press({}, 500);
    press({}, 501);
    lift({}, 500);
    press({}, 502);
    // Finger 502 took id 0, freed by 500. Pressing it again without a lift cancels that touch
    // first, hence x0 v0.
    press({}, 502);
    input.cancelTouches();
    EXPECT_EQ(heard(), "v0 v1 ^0 v0 x0 v0 x0 x1 ");

    // With each id taken, a further finger is ignored, and so is its lift.
    for (int finger = 0; finger < Input::kMaxTouches; ++finger) press({}, finger);
    heard();
    press({}, 99);
    lift({}, 99);
    EXPECT_EQ(heard(), "");
}

TEST_F(InputTest, AHandlerMayRemoveItselfAndOthers) {
    listen(scene, "scene");
    const Weak<Node> page = addTo(scene);
    listen(page.get(), "page");
    auto button = addTo(scene);
    // The handler drops its own listener and the page between button and scene, then reads its
    // captured name, which must still be alive.
    listen(button, "button")->onEnded = [&, name = std::string(40, 'b')](Touch*, Event*) {
        button->removeAllListeners();
        page->removeFromParent();
        log += name.back();
    };
    tap({});
    step();
    tap({});
    EXPECT_EQ(heard(), "buttonv0 pagev0 scenev0 bscene^0 scenev0 scene^0 ");
    EXPECT_FALSE(page);
}

TEST_F(InputTest, AllAtOnceListenersHearTheTouchesThatNobodySwallowed) {
    auto all = make<MultiTouchListener>();
    all->onBegan = all->onMoved = all->onEnded = [&](const Touches& touches, Event*) {
        for (const Touch* touch : touches) log += concat(touch->getId(), ":", touch->getDelta().x, " ");
        log += "| ";
    };
    // Being in front does not help: touch 1 is swallowed by the button behind, so just 0 and 2
    // arrive here.
    addTo(scene, 9)->addListener(all);
    auto button = make<TouchListener>();
    button->swallows = true;
    button->onBegan = [](Touch* touch, Event*) { return touch->getLocation().x == 50; };
    scene->addListener(button);

    const Pointer down[] = {{7, {10, 0}}, {8, {50, 0}}, {9, {90, 0}}};
    const Pointer moved[] = {{7, {11, 0}}, {8, {52, 0}}, {9, {93, 0}}};
    input.dispatchTouches(TouchPhase::Began, down);
    input.dispatchTouches(TouchPhase::Moved, moved);
    // Leaves no mark in the log: the listener is not called with an empty list.
    lift({52, 0}, 8);
    lift({93, 0}, 9);
    EXPECT_EQ(heard(), "0:0 2:0 | 0:1 2:3 | 2:0 | ");
}

struct Page : Layer {
    void onKeyReleased(KeyCode key, Event* event) override {
        keys.push_back(key);
        if (key == keeps) event->stopPropagation();
    }

    std::vector<KeyCode> keys;
    KeyCode keeps = KeyCode::None;
};

TEST_F(InputTest, LayersHearKeysEvenWhenHiddenButTouchesOnlyWhenShown) {
    listen(scene, "");
    auto below = addTo<Page>(scene);
    auto above = addTo<Page>(scene);
    below->setKeyboardEnabled(true);
    above->setKeyboardEnabled(true);
    // Enabling twice must not make the layer hear a key twice.
    above->setKeyboardEnabled(true);
    above->keeps = KeyCode::Back;
    below->setVisible(false);
    input.dispatchKeyReleased(KeyCode::Back);
    input.dispatchKeyReleased(KeyCode::Menu);
    above->setKeyboardEnabled(false);
    input.dispatchKeyReleased(KeyCode::Back);
    EXPECT_EQ(above->keys, (std::vector{KeyCode::Back, KeyCode::Menu}));
    EXPECT_EQ(below->keys, (std::vector{KeyCode::Menu, KeyCode::Back}));

    below->setTouchEnabled(true);
    // A layer swallows touches unless told otherwise, so the scene hears none until the setting
    // changes.
    above->setTouchEnabled(true);
    tap({});
    EXPECT_EQ(heard(), "");
    above->setSwallowsTouches(false);
    tap({});
    EXPECT_EQ(heard(), "v0 ^0 ");
}

}  // namespace
}  // namespace quorrix::test
