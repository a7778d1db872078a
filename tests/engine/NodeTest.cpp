/*
 * Checks the node tree: drawing order, entering and leaving, moving children, lifetime, coordinate
 * conversion, cascading colour and redraw requests. Probes write their names into a shared log, so
 * a whole walk over the tree is compared as one string; the other tests ask plain nodes for their
 * state.
 */
#include "engine/nodes/Node.h"

#include <functional>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/draw/Renderer.h"
#include "support/Stage.h"

namespace quorrix::test {
namespace {

/// Writes down what happens to it: "+a" for entering, "-a" for leaving, "a" for being drawn.
struct Probe : Node {
    Probe(std::string name, std::string& log) : log(log) { setName(std::move(name)); }

    void onEnter() override {
        log += "+" + getName();
        // Runs before Node::onEnter, so the hook can change the tree before this node's own
        // children enter.
        if (beforeEnter) beforeEnter();
        Node::onEnter();
    }
    void onExit() override {
        log += "-" + getName();
        if (beforeExit) beforeExit();
        Node::onExit();
    }
    void draw(Renderer&, const Mat4&) override { log += getName(); }

    std::string& log;
    std::function<void()> beforeEnter;
    std::function<void()> beforeExit;
};

class NodeTest : public Stage {
protected:
    // Probes still log when the reset takes them off the stage, so it must come before the members
    // are destroyed.
    ~NodeTest() override { director.reset(); }

    Ptr<Probe> probe(const char* name, Node* parent, int z = 0) {
        auto node = make<Probe>(name, log);
        if (parent) parent->addChild(node, z);
        return node;
    }

    std::string drawn() {
        // Drawing also settles the pending redraw request, which the last test relies on.
        log.clear();
        renderer.begin({}, std::nullopt);
        director.draw(renderer);
        renderer.end();
        return log;
    }

    std::string log;
    Renderer renderer;
};

TEST_F(NodeTest, DrawsByZOrderThenArrivalWithTheOverlayOnTop) {
    probe("o", &director.getOverlay());
    auto parent = probe("p", scene);
    auto a = probe("a", parent, 1);
    probe("b", parent, -1);
    auto c = probe("c", parent);
    probe("d", parent, 1);
    // Children below zero are drawn before their parent, so b leads; a and d share z 1 and keep
    // their order of arrival.
    EXPECT_EQ(drawn(), "bpcado");

    c->setLocalZOrder(1);
    a->setLocalZOrder(1);
    EXPECT_EQ(drawn(), "bpadco") << "only a real change moves a node to the front of its equals";

    a->setCameraMask(2);
    // The hook runs between the scene and the overlay, as its mark shows.
    director.addAfterVisitHook(this, [&](Renderer&) { log += "|"; });
    EXPECT_EQ(drawn(), "bpdc|o");

    parent->setVisible(false);
    director.removeAfterVisitHook(this);
    EXPECT_EQ(drawn(), "o");
}

TEST_F(NodeTest, EveryNodeEntersAndLeavesOnceWhateverItsHandlersDo) {
    auto root = probe("r", nullptr);
    auto a = probe("a", root);
    auto b = probe("b", root);
    auto c = probe("c", root);
    auto d = probe("d", root);
    // When b enters, a has already entered and so has to leave; e joins a running parent, so it
    // enters at once and not again later in the walk.
    b->beforeEnter = [&] {
        a->removeFromParent();
        probe("e", root);
    };
    // Node::onEnter still runs for c after this removal and must not leave it marked as running.
    c->beforeEnter = [&] { c->removeFromParent(); };
    scene->addChild(root);
    EXPECT_EQ(log, "+r+a+b-a+e+c-c+d");
    EXPECT_FALSE(c->isRunning());

    log.clear();
    // Removing root from within its own removal has to change nothing; b likewise leaves once, and
    // d behind it is not skipped.
    root->beforeExit = [&] { root->removeFromParent(); };
    b->beforeExit = [&] { b->removeFromParent(); };
    root->removeFromParent();
    EXPECT_EQ(log, "-r-b-d-e");
    EXPECT_EQ(scene->getChildrenCount(), 0);
    EXPECT_FALSE(d->isRunning());
}

TEST_F(NodeTest, AddingMovesAChildAndRefusesACycle) {
    auto first = addTo(scene);
    auto second = addTo(scene);
    auto child = addTo(first);
    child->runAction(actions::delay(1));

    second->addChild(child);
    EXPECT_EQ(first->getChildrenCount(), 0);
    EXPECT_EQ(child->getNumberOfRunningActions(), 1);
    EXPECT_TRUE(child->isRunning());

    // The second node is already the child's parent, so this would close a loop.
    child->addChild(second);
    child->addChild(child);
    EXPECT_EQ(child->getChildrenCount(), 0);
    EXPECT_EQ(second->getParent(), scene.get());
}

TEST_F(NodeTest, ARemovedSubtreeLivesToTheEndOfTheFrameEvenIfItsActionsHoldIt) {
    Weak<Node> parent = addTo(scene);
    Weak<Node> child = addTo(parent.get());
    // The closure holds the very child it hangs on. Unless removal drops this action, and the
    // timer below, the child would outlive the frame.
    child->runAction(actions::sequence({actions::delay(9), actions::call([held = child.lock()] {})}));
    child->scheduleOnce("later", 9, [held = child.lock()] {});

    parent->removeFromParent();
    EXPECT_TRUE(parent && child);
    step();
    EXPECT_FALSE(parent || child);
}

TEST_F(NodeTest, ConvertsBetweenItsSpaceAndTheWorld) {
    // Each corner is where (40, 20) ends up. Plain: 70 + 30 + 40 = 140 across and 60 + 40 + 20 =
    // 120 up.
    const struct {
        const char* name;
        void (*arrange)(Node&);
        Vec2 topRightCorner;
    } cases[] = {
        {"plain", [](Node&) {}, {140, 120}},
        {"anchored",
         [](Node& n) {
             // The anchor lies 20 right and 20 up, so the node's origin moves from (100, 100) to
             // (80, 80).
             n.setAnchorPoint({0.5f, 1});
         },
         {120, 100}},
        {"turned clockwise", [](Node& n) { n.setRotation(90); }, {120, 60}},
        {"turned about y",
         [](Node& n) {
             n.setRotation3D({0, 60, 0});
         },
         {120, 120}},
        {"skewed", [](Node& n) { n.setSkewX(45); }, {160, 120}},
        {"flattened in z",
         [](Node& n) {
             // A z scale of zero leaves the full matrix without an inverse, yet converting back
             // must still work in the plane.
             n.setScale3D({2, -1, 0});
         },
         {180, 80}},
        {"placed by its corner, scaled about its centre",
         [](Node& n) {
             // The position places the unscaled corner, while scaling works from the centre (20,
             // 10): 100 + 20 + 2 * 20 = 160 and 100 + 10 + 2 * 10 = 130.
             n.setAnchorPoint({0.5f, 0.5f});
             n.setIgnoreAnchorPointForPosition(true);
             n.setScale(2);
         },
         {160, 130}},
    };
    auto parent = addTo(scene);
    parent->setPosition(70, 60);
    for (const auto& c : cases) {
        auto node = addTo(parent);
        node->setPosition(30, 40);
        node->setContentSize({40, 20});
        node->getNodeToWorldTransform();  // Fills the cache that the change has to invalidate.
        c.arrange(*node);
        EXPECT_TRUE(isAt(node->convertToWorldSpace({40, 20}), c.topRightCorner)) << c.name;
        EXPECT_TRUE(isAt(node->convertToNodeSpace(c.topRightCorner), {40, 20})) << c.name;
    }

    parent->setContentSize({10, 10});
    EXPECT_TRUE(parent->containsWorldPoint({70, 60}));
    parent->setScale(0);
    EXPECT_FALSE(parent->containsWorldPoint({70, 60}));
}

TEST_F(NodeTest, ColourAndOpacityCascadeOnlyWhereAskedTo) {
    auto top = addTo(scene);
    auto middle = addTo(top);
    auto leaf = addTo(middle);
    top->setOpacity(102);
    top->setColor({255, 0, 51});
    leaf->setOpacity(100);
    top->setCascadeOpacityEnabled(true);
    EXPECT_EQ(middle->getDisplayedOpacity(), 102);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 100);

    middle->setCascadeOpacityEnabled(true);
    // Both levels cascade now: 100 * 102 / 255 = 40.
    EXPECT_EQ(leaf->getDisplayedOpacity(), 40);
    EXPECT_EQ(middle->getDisplayedColor(), kWhite);

    top->setCascadeColorEnabled(true);
    EXPECT_EQ(addTo(top)->getDisplayedColor(), (Color3B{255, 0, 51}));
    middle->removeFromParent();
    EXPECT_EQ(leaf->getDisplayedOpacity(), 100);
}

TEST_F(NodeTest, OnlyARealChangeOnScreenAsksForAFrame) {
    // Applied in turn to the same nodes, so the order counts: showing is a change just because the
    // entry before it hid the node, and removal comes last.
    void (*const changes[])(Node&) = {
        [](Node& n) { n.setPosition(1, 2); },
        [](Node& n) { n.setScale(2); },
        [](Node& n) { n.setRotation(5); },
        [](Node& n) { n.setSkewY(5); },
        [](Node& n) {
            n.setAnchorPoint({1, 1});
        },
        [](Node& n) {
            n.setContentSize({3, 4});
        },
        [](Node& n) { n.setIgnoreAnchorPointForPosition(true); },
        [](Node& n) { n.setOpacity(7); },
        [](Node& n) { n.setColor(kBlack); },
        [](Node& n) { n.setLocalZOrder(3); },
        [](Node& n) { n.setGlobalZOrder(3); },
        [](Node& n) { n.setVisible(false); },
        [](Node& n) { n.setVisible(true); },
        [](Node& n) { n.removeFromParent(); },
    };
    auto shown = addTo(scene);
    auto hiddenPage = addTo(scene);
    auto onHiddenPage = addTo(hiddenPage);
    auto offStage = make<Node>();
    hiddenPage->setVisible(false);
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        drawn();
        change(*onHiddenPage);
        change(*offStage);
        EXPECT_FALSE(director.needsRedraw());
        change(*shown);
        EXPECT_TRUE(director.needsRedraw());
        drawn();
        // The same change again is no change, so neither it nor a plain step may ask for a frame.
        change(*shown);
        step();
        EXPECT_FALSE(director.needsRedraw());
    }
    scene->addChild(shown);
    EXPECT_TRUE(director.needsRedraw());
}

}  // namespace
}  // namespace quorrix::test
