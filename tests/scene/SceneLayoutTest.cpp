/*
 * Checks how a node's box follows its parent's size under the pin and stretch switches. A draft
 * item carries a reference: its position and size, and the parent size they were measured in. The
 * fixture shows it at that size, then writes a new ContentSize to the root's node data, which sets
 * the layout going. Pinned edges keep their margin and stretched ones scale with the parent.
 */
#include "scene/PlayerStage.h"
#include "scene/core/JXANodeData.h"

namespace quorrix::JXANIM {
namespace {

constexpr Size kAuthoredParent{200, 200};

/// Spans 20 to 180 on both axes of the authored parent.
SceneDraft::Item anchored(const std::vector<Attr>& switches, enNodeType type = enNodeType::Node) {
    SceneDraft::Item item{type,
                          "box",
                          {{Attr::ContentSize, Size{160, 160}},
                           {Attr::Position, Vec3(100, 100, 3)},
                           {Attr::LayoutPosition, Vec2(100, 100)},
                           {Attr::LayoutSize, Size{160, 160}},
                           {Attr::LayoutParentSize, kAuthoredParent}}};
    for (const Attr id : switches) item.fields.push_back({id, 1});
    return item;
}

class SceneLayout : public PlayerStage {
protected:
    /// The item's node after its parent has taken that size.
    Node* resized(const SceneDraft::Item& item, Size parent) {
        // The item must be on show at the authored size first, because the write after it is the
        // change under test. A later call replaces player_, so drop nodes from earlier calls.
        player_ = show({.nodes = {item}, .rootFields = {{Attr::ContentSize, kAuthoredParent}}});
        player_->rootNodeData()->setAttribute(Attr::ContentSize, JXASize(parent));
        return player_->getNodeByName("box");
    }

    Ptr<JXAnimNode> player_;
};

TEST_F(SceneLayout, EachSetOfSwitchesFollowsTheParentInItsOwnWay) {
    using enum Attr;
    // Edges on the tested axis after the parent grows from 200 to 300. Without switches the centre
    // goes from 100 to 150, hence 70 to 230. Stretching scales 20 and 180 by 1.5, and a pinned
    // high edge keeps its margin of 20 and lands at 280. Two pins without stretch keep the width
    // of 160 and scale the low edge to 30.
    const struct {
        std::vector<Attr> across, upward;
        float low, high;
    } cases[] = {
        {{}, {}, 70, 230},
        {{PinLeft}, {PinBottom}, 20, 180},
        {{PinRight}, {PinTop}, 120, 280},
        {{StretchX}, {StretchY}, 30, 270},
        {{PinLeft, StretchX}, {PinBottom, StretchY}, 20, 270},
        {{StretchX, PinRight}, {StretchY, PinTop}, 30, 280},
        {{PinLeft, PinRight}, {PinBottom, PinTop}, 30, 190},
        {{PinLeft, StretchX, PinRight}, {PinBottom, StretchY, PinTop}, 20, 280},
    };
    for (const auto& [across, upward, low, high] : cases) {
        EXPECT_EQ(resized(anchored(across), {300, 200})->getBoundingBox(), Rect(low, 20, high - low, 160));
        EXPECT_EQ(resized(anchored(upward), {200, 300})->getBoundingBox(), Rect(20, low, 160, high - low));
    }
}

TEST_F(SceneLayout, WorksOnTheScaledBoxAndKeepsTheDepth) {
    // Half scale makes the box 60 to 140. Keeping both margins of 60 in a parent of 300 leaves 180
    // points, which is 360 of unscaled content.
    auto item = anchored({Attr::PinLeft, Attr::StretchX, Attr::PinRight});
    item.fields.push_back({Attr::Scale, Vec3(0.5f)});
    const Node* box = resized(item, {300, 200});
    EXPECT_EQ(box->getContentSize(), (Size{360, 160}));
    EXPECT_EQ(box->getPosition3D(), Vec3(150, 100, 3));
}

TEST_F(SceneLayout, AnIgnoredAnchorCountsAsTheCorner) {
    // Position 100 is now the left edge, so the box ends at 260, 60 past the parent. The low edge
    // scales to 150 and the high one lands at 360, hence 210 wide.
    auto item = anchored({Attr::StretchX, Attr::PinRight});
    item.fields.push_back({Attr::IgnoreAnchor, true});
    EXPECT_EQ(resized(item, {300, 200})->getBoundingBox(), Rect(150, 100, 210, 160));
}

TEST_F(SceneLayout, ASpriteMovesButKeepsItsSize) {
    // Stretching would give 40 to 360; the sprite takes only the centre of that, 200.
    const Node* sprite = resized(anchored({Attr::StretchX}, enNodeType::Sprite), {400, 200});
    EXPECT_EQ(sprite->getPositionX(), 200);
    EXPECT_EQ(player_->getNodeDataByName("box")->attribute(Attr::ContentSize)->sizeValue().width, 160);
}

TEST_F(SceneLayout, ALabelWithoutWidthLosesItsHeightToo) {
    auto item = anchored({Attr::StretchX}, enNodeType::Label);
    item.fields.push_back({Attr::LabelDimensions, Size{160, 160}});
    // A parent of no width scales the label to zero, and the unchanged height of 160 must go with
    // it.
    resized(item, {0, 200});
    EXPECT_EQ(player_->getNodeDataByName("box")->attribute(Attr::LabelDimensions)->sizeValue(), Size{});
}

TEST_F(SceneLayout, NothingMovesUntilAReferenceIsTaken) {
    auto item = anchored({});
    // Keeps ContentSize and Position, the first two fields in anchored, and drops the three layout
    // references.
    item.fields.resize(2);
    item.fields.push_back({Attr::PinRight, 1});
    const Node* box = resized(item, {300, 200});
    EXPECT_EQ(box->getPositionX(), 100);

    // Takes the present state as reference: centre 100 in a parent of 300. The next 50 points of
    // growth then move the pinned box by 50.
    player_->getNodeDataByName("box")->updateLayoutAttributesFromNode();
    player_->rootNodeData()->setAttribute(Attr::ContentSize, JXASize({350, 200}));
    EXPECT_EQ(box->getPositionX(), 150);
}

TEST_F(SceneLayout, APositionThatTheSceneLeavesAtItsDefaultComesBackToIt) {
    // From 0 to 160 on the x axis, with the node's anchor at its corner.
    SceneDraft::Item item{enNodeType::Node,
                          "box",
                          {{Attr::ContentSize, Size{160, 160}},
                           {Attr::AnchorPoint, Vec2(0)},
                           {Attr::LayoutSize, Size{160, 160}},
                           {Attr::LayoutParentSize, kAuthoredParent},
                           {Attr::PinRight, 1}}};
    // The right margin is 40, so the box ends at 260 and starts at 100. Going back must write 0
    // even though the draft never named a position.
    const Node* box = resized(item, {300, 200});
    EXPECT_EQ(box->getPositionX(), 100);
    player_->rootNodeData()->setAttribute(Attr::ContentSize, JXASize(kAuthoredParent));
    EXPECT_EQ(box->getPositionX(), 0);
}

TEST_F(SceneLayout, ASceneFitsItsParentOnEntering) {
    // The scene needs its size before the player enters. The root then stretches from 200 to 300
    // and passes the change on to its pinned child.
    scene->setContentSize({300, 200});
    const auto player = show({.nodes = {anchored({Attr::PinRight})},
                              .rootFields = {{Attr::ContentSize, kAuthoredParent},
                                             {Attr::AnchorPoint, Vec2(0)},
                                             {Attr::LayoutSize, kAuthoredParent},
                                             {Attr::LayoutParentSize, kAuthoredParent},
                                             {Attr::StretchX, 1}}});
    EXPECT_EQ(player->getContentSize().width, 300);
    EXPECT_EQ(player->getNodeByName("box")->getPositionX(), 200);
}

}  // namespace
}  // namespace quorrix::JXANIM
