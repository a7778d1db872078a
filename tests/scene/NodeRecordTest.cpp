/*
 * Checks the tree of records that stands behind a player's engine nodes, and that both stay in
 * step when records are added, moved, renamed, copied, changed or destroyed. Unless a test shows a
 * scene of its own, the record "root" holds "a", with the sprite "inner" below it, and "b". The
 * tests change records and then look at the engine nodes, or change a node directly to find out
 * whether a record wrote to it again. The last test compares the written JSON and binary forms
 * with expected text.
 */
#include "engine/display/ClipNode.h"
#include "engine/display/Sprite.h"
#include "scene/HandWrittenScene.h"
#include "scene/PlayerStage.h"
#include "scene/components/ComponentKinds.h"
#include "scene/components/Defaults.h"
#include "scene/core/JXAData.h"
#include "scene/core/records/NodeKinds.h"
#include "scene/widgets/containers/JXAnimNodeContainer.h"

namespace quorrix::JXANIM {
namespace {

class NodeRecord : public PlayerStage {
protected:
    // Gives null for an unknown name, which the tests of removal rely on. Others use the result
    // unchecked.
    JXANodeData* record(std::string_view name) const { return player_->getNodeDataByName(name); }

    // Puts a space after each name, the last one included, so the expected strings end in a space.
    static std::string childrenOf(const JXANodeData* parent) {
        std::string names;
        for (const auto& child : parent->children()) names += child->name() + ' ';
        return names;
    }

    Node* createSubclassNode(JXAnimNode*, const std::string&) override { return offered_; }

    // Has to stay above player_: members are initialised in this order, and show() may ask
    // createSubclassNode() for a node while player_ is still being made.
    Ptr<Node> offered_;
    Ptr<JXAnimNode> player_ =
        show({.nodes = {{enNodeType::Node, "a", {{Attr::Tag, 1}}, {{enNodeType::Sprite, "inner"}}},
                        {enNodeType::Node, "b"}}});
};

TEST_F(NodeRecord, NewNamesCountUpFromTheStem) {
    const auto add = [this](const char* name) {
        return record("root")->addChild(JXASpriteData::createNodeData(name, player_))->name();
    };
    // A braced list is evaluated from left to right, so the names are taken in this order. A taken
    // name is cut at its underscore and counted up, "btn_play" to "btn_1". An empty name becomes
    // "object" first, and then counts up from an empty stem to "_1".
    EXPECT_THAT((std::vector{add("btn_play"), add("btn_play"), add("btn_play"), add(""), add("")}),
                ElementsAre("btn_play", "btn_1", "btn_2", "object", "_1"));
    EXPECT_EQ(player_->getNodeByName<Sprite>("btn_2")->getParent(), player_.get());
}

TEST_F(NodeRecord, AnIndexBeyondTheCountInsertsBeforeTheLastChild) {
    // Starting from "a b", index 5 is beyond the count of 2, so x goes before b. Index -1 puts y
    // in front. Index 4 then equals the count, which is no overshoot, and z is appended.
    for (const auto& [index, name] : {std::pair{5, "x"}, {-1, "y"}, {4, "z"}}) {
        record("root")->insertChild(index, JXANodeData::createNodeData(name, player_));
    }
    EXPECT_EQ(childrenOf(record("root")), "y a x b z ");
}

TEST_F(NodeRecord, TheEngineNodeFollowsItsRecord) {
    Node* node = record("a")->node();
    // "inner" is a child of "a", so the move would close a circle.
    EXPECT_FALSE(record("inner")->addChild(*record("a"))) << "nothing goes below itself";
    // Passing a record by reference moves it from its present parent, with its children and its
    // engine node.
    EXPECT_TRUE(record("b")->addChild(*record("a")));
    EXPECT_EQ(node->getParent(), record("b")->node());
    EXPECT_EQ(JXAnimNode::rootNodeDataOf(record("inner")), record("root"));

    // Detaches the engine node alone. The record stays a child of "b", which is how the node finds
    // its way back below.
    record("a")->setIndepent(true);
    EXPECT_EQ(node->getParent(), nullptr);
    record("a")->setIndepent(false);
    EXPECT_EQ(node->getParent(), record("b")->node());

    // "a" now belongs to "b", and a parent gives up only its own direct children.
    EXPECT_FALSE(record("root")->removeChild(record("a")));
    const auto loose = record("b")->removeChild(record("a"));
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(player_->getNodeDataByNodePtr(node), nullptr);
}

TEST_F(NodeRecord, ADestroyedRecordIsGoneUnderEveryName) {
    record("a")->setName("renamed");
    // Renaming adds a name to the lookup and the old one keeps working, so the removal has to
    // clear both, and that of the child.
    ASSERT_EQ(record("a"), record("renamed"));
    record("a")->removeFromParent();
    for (const char* name : {"a", "renamed", "inner"}) EXPECT_EQ(record(name), nullptr) << name;
    EXPECT_EQ(player_->getChildrenCount(), 1);
}

TEST_F(NodeRecord, ACopyHasValuesAndNamesOfItsOwn) {
    JXANodeData* twin = record("root")->addChild(record("a")->copy(player_));
    // The copy lives in the same player, so it and its child need new names: "a" becomes "a_1" and
    // "inner" becomes "inner_1".
    EXPECT_EQ(twin->name() + ' ' + childrenOf(twin), "a_1 inner_1 ");
    EXPECT_EQ(twin->node()->getTag(), 1);
    twin->setAttribute(Attr::Tag, JXAInt(2));
    EXPECT_EQ(record("a")->attribute(Attr::Tag)->intValue(), 1);
    // Without a player the copy is a record only and makes no engine node.
    EXPECT_EQ(record("a")->copy(nullptr)->node(), nullptr);
}

TEST_F(NodeRecord, AnEqualValueIsOnlyAppliedByForce) {
    Node* node = record("a")->node();
    // Set behind the record's back, so that a 9 found later proves that nothing was applied.
    node->setTag(9);
    EXPECT_FALSE(record("a")->setAttribute(Attr::Tag, JXAInt(1)));
    // The third argument turns applying off: the record takes the 2, while the node keeps its 9.
    EXPECT_TRUE(record("a")->setAttribute(Attr::Tag, JXAInt(2), false));
    EXPECT_EQ(node->getTag(), 9);
    // The fourth argument forces. The value equals the stored 2 and applying is off, yet the node
    // is written.
    EXPECT_TRUE(record("a")->setAttribute(Attr::Tag, JXAInt(2), false, true));
    EXPECT_EQ(node->getTag(), 2);
}

TEST_F(NodeRecord, AnAttributeAtItsDefaultIsAppliedButNotStored) {
    EXPECT_TRUE(record("b")->setAttribute(Attr::Tag, JXAInt(4)));
    EXPECT_EQ(record("b")->node()->getTag(), 4);
    // "b" was shown without a tag, so the record goes on answering with the shared default object
    // itself, compared here by address, although the node has the 4.
    EXPECT_EQ(record("b")->attribute(Attr::Tag), defaultValueByAttribute(Attr::Tag));
    EXPECT_EQ(defaultValueByAttribute(Attr::Tag)->intValue(), 0);
}

TEST_F(NodeRecord, AnAttributeAtItsDefaultIsComparedWithTheValueLastSet) {
    JXANodeData& b = *record("b");
    ASSERT_TRUE(b.setAttribute(Attr::Tag, JXAInt(4)));
    // Zero equals what attribute() returns, but the comparison is with the 4 set last, so it
    // counts as a change.
    EXPECT_TRUE(b.setAttribute(Attr::Tag, JXAInt(0))) << "back to the default";
    EXPECT_EQ(b.node()->getTag(), 0);
    EXPECT_FALSE(b.setAttribute(Attr::Tag, JXAInt(0)));
    EXPECT_TRUE(b.setAttribute(Attr::Tag, JXAInt(5), false));
    EXPECT_EQ(b.node()->getTag(), 0) << "counted, but not applied";
    // The 5 was remembered without being applied, so a second 5 is refused even though the node
    // still shows 0.
    EXPECT_FALSE(b.setAttribute(Attr::Tag, JXAInt(5)));

    b.node()->setTag(8);
    // Writes the record's own state, the default 0, over the node's 8. It also forgets the
    // remembered 5, which is why setting 5 succeeds right after this.
    b.updateEngineNodeAll(false, false, JXANodeData::kAllPasses);
    ASSERT_EQ(b.node()->getTag(), 0) << "the record's own state";
    EXPECT_TRUE(b.setAttribute(Attr::Tag, JXAInt(5)));
    EXPECT_EQ(b.node()->getTag(), 5);
    EXPECT_EQ(defaultValueByAttribute(Attr::Tag)->intValue(), 0);
}

TEST_F(NodeRecord, AddingAComponentReplacesAndInsertingRefuses) {
    JXANodeData* sprite = record("inner");
    std::unique_ptr<JXAComponent> component = std::make_unique<JXANodeComponent>(nullptr);
    const JXAComponent* added = component.get();
    // A refused insertion leaves the pointer filled, so the same object can be handed to
    // addComponent() next.
    EXPECT_FALSE(sprite->insertComponent(std::move(component), 0));
    EXPECT_TRUE(sprite->addComponent(std::move(component)));
    // The replacement ends up last in the order, behind the sprite component.
    EXPECT_THAT(sprite->componentOrder(), ElementsAre(sprite->component(enComponentType::Sprite), added));
    EXPECT_EQ(added->nodeData(), sprite);
}

TEST_F(NodeRecord, TheChildThatAClipNamesIsItsStencilForAsLongAsItLives) {
    const SceneDraft draft{.nodes = {{enNodeType::ClippingNode,
                                      "clip",
                                      {{Attr::StencilName, "mask"}},
                                      {{enNodeType::Node, "mask"}, {enNodeType::Node, "content"}}}}};
    player_ = show(draft);
    // The second round repeats the checks on the tree read from JSON at the end of the first.
    for (int form = 0; form < 2; ++form) {
        const auto* clip = player_->getNodeByName<ClipNode>("clip");
        EXPECT_EQ(clip->getStencil(), record("mask")->node());
        // The stencil is not counted as a child, so only "content" is left.
        EXPECT_EQ(clip->getChildrenCount(), 1);
        record("mask")->removeFromParent();
        EXPECT_EQ(clip->getStencil(), nullptr);
        player_->fromJsonString(draft.toJson());
    }
}

TEST_F(NodeRecord, TheDelegatesNodeIsTakenOnceAndOnlyWhereItsClassFits) {
    offered_ = make<Sprite>();
    player_ =
        show({.nodes = {{enNodeType::Layer, "layer"}, {enNodeType::Sprite, "first"}, {enNodeType::Sprite, "second"}}});
    // The layer comes first but cannot use a sprite. "first" takes it, and "second" has to get a
    // node of its own, since one node cannot stand in two places.
    EXPECT_EQ(player_->getNodeDataByNodePtr(offered_), record("first"));
    EXPECT_EQ(player_->getChildrenCount(), 3);
}

TEST_F(NodeRecord, ADottedNameReachesIntoALoadedNestedScene) {
    SceneDraft{.nodes = {{enNodeType::Node, "leaf"}}}.install("dotted.jxe");
    player_ =
        show({.nodes = {{enNodeType::AnimNode, "box", {{Attr::SceneFile, "dotted.jxe"}}}, {enNodeType::Node, "leaf"}}});
    // Each name fails in its own way: "leaf" is no nested scene, a part before or after the dot is
    // empty, or the inner scene has no "box".
    for (const char* name : {"leaf.leaf", ".leaf", "box.", "box.box"})
        EXPECT_FALSE(player_->getNodeByName(name)) << name;

    auto* box = player_->getNodeByName<JXAnimNodeContainer>("box");
    player_->unloadAnimNode(box);
    EXPECT_EQ(player_->getNodeByName("box.leaf"), nullptr);
    player_->loadAnimNode(box);
    EXPECT_EQ(player_->getNodeByName("box.leaf")->getParent(), box->getAnimNode());
}

TEST_F(NodeRecord, WritesItsTreeInBothForms) {
    using namespace test::handwritten;
    const auto top = JXANodeData::createNodeData("top", player_);
    top->addChild(JXASpriteData::createNodeData("dot", player_))->setId(7);

    JsonDocument nodes;
    top->toJson(nodes, nodes.GetAllocator());
    EXPECT_EQ(json::print(nodes),
              R"([{"type":"node","name":"top","pid":-1,"id":0,"components":{"node":{}}},)"
              R"({"type":"sprite","name":"dot","pid":0,"id":7,"components":{"node":{},"sprite":{}}}])");

    // Leaves only the node entries in the binary form. "dot" is found by name although "top" was
    // never added to the root, because both were created for this player.
    top->clearComponents();
    record("dot")->clearComponents();
    JXAData data;
    top->writeToData(data);
    EXPECT_EQ(data.text(), node(1, "top", -1, 0) + ints(0, 1) + node(3, "dot", 0, 7) + ints(0, 0));
}

}  // namespace
}  // namespace quorrix::JXANIM
