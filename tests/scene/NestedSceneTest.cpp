/*
 * Checks how a node that names another scene file loads, drives, places and drops the player for
 * that file. The fixture installs two identical inner scenes, load() shows an outer scene with a
 * single node called "box", and set() changes that node's attributes afterwards. The tag of the
 * inner node "dot" tells from outside which animation and skin are in effect. The fixture is also
 * the delegate handed to load(), so a test that wants a file declined has to name it before
 * loading.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nodes/Director.h"
#include "scene/core/JXACreator.h"
#include "scene/core/JXANodeData.h"
#include "scene/widgets/containers/JXAnimNodeContainer.h"
#include "scene/widgets/scroll/JXAScrollView.h"
#include "support/LogCapture.h"
#include "support/SceneDraft.h"

namespace quorrix::JXANIM {
namespace {

using test::SceneDraft;

class NestedScene : public testing::Test, public JXAnimNodeDelegate {
protected:
    NestedScene() {
        // Each pair of animation and skin shows a tag of its own: idle 1, idle with gold 2, jump
        // 3, jump with gold 4. A wrong animation and a wrong skin can therefore be told apart by
        // one number.
        const SceneDraft inner{
            .nodes = {{enNodeType::Node, "dot", {{Attr::Tag, 0}}}},
            .animations = {{"idle", 10, {{"dot", Attr::Tag, 0, 1, {{"gold", 2}}}}},
                           {"jump", 10, {{"dot", Attr::Tag, 0, 3, {{"gold", 4}}}}}},
        };
        inner.install("inner.jxe");
        inner.install("other.jxe");
    }

    void load(std::vector<SceneDraft::Field> fields, enNodeType type = enNodeType::AnimNode) {
        player_ = SceneDraft{.nodes = {{type, "box", std::move(fields)}}}.load(this);
    }
    void set(Attr id, const JXAValue& value) { player_->getNodeDataByName("box")->setAttribute(id, value); }
    JXAnimNode* nested() const { return player_->getNestedPlayer("box"); }
    int shownTag() const { return player_->getNodeByName("box.dot")->getTag(); }

    bool childAnimNodeWillLoad(JXAnimNode*, JXAnimNode*, const std::string& file) override { return file != declined_; }

    Ptr<JXAnimNode> player_;
    std::string declined_;
};

TEST_F(NestedScene, StartsWithItsAnimationAndSkinAndFollowsLaterChanges) {
    load({{Attr::SceneFile, "inner.jxe"},
          {Attr::SceneAnimation, "jump"},
          {Attr::SceneSkin, "gold"},
          {Attr::ScenePlay, true}});
    EXPECT_EQ(shownTag(), 4);
    set(Attr::SceneAnimation, JXAString("idle"));
    // Only the animation changed, so gold has to survive the switch: 2, not the 1 of the default
    // skin.
    EXPECT_EQ(shownTag(), 2);
    set(Attr::SceneSkin, JXAString("default"));
    EXPECT_EQ(shownTag(), 1);
    EXPECT_FALSE(nested()->isStopped());
    set(Attr::ScenePlay, JXABool(false));
    EXPECT_TRUE(nested()->isStopped());

    // The inner player is changed directly, past the record. The record learns of "jump" only when
    // updateAttributeFromNode() reads it back.
    nested()->playAnimation("jump");
    player_->getNodeDataByName("box")->updateAttributeFromNode();
    EXPECT_EQ(player_->getNodeDataByName("box")->attribute(Attr::SceneAnimation)->stringValue(), "jump");
}

TEST_F(NestedScene, LoadsOncePerFileName) {
    const test::LogCapture quiet;
    load({{Attr::SceneFile, "Inner.JXE"}});
    // Holding the first player keeps its address from being reused, so the pointer comparison
    // below is meaningful, and lets it be asked for its parent after it was replaced.
    const Ptr<JXAnimNode> first = nested();
    set(Attr::SceneFile, JXAString("inner.jxe"));
    // The two names differ only in case and count as the same file, so the player is kept and not
    // loaded again.
    EXPECT_EQ(nested(), first.get());

    set(Attr::SceneFile, JXAString("other.jxe"));
    EXPECT_EQ(nested()->fileName(), "other.jxe");
    EXPECT_FALSE(first->getParent());
    set(Attr::SceneFile, JXAString("absent.jxe"));
    // A file that cannot be loaded still ends the previous player: "other.jxe" does not stay on
    // show.
    EXPECT_FALSE(nested());
}

TEST_F(NestedScene, TheDelegateMayDeclineIt) {
    declined_ = "inner.jxe";
    load({{Attr::SceneFile, "inner.jxe"}});
    EXPECT_FALSE(nested());
}

TEST_F(NestedScene, SitsAtTheContainersAnchorPoint) {
    load({{Attr::SceneFile, "inner.jxe"}, {Attr::ContentSize, Size{100, 50}}});
    // The position is the content size times the anchor point. With the default anchor in the
    // middle that is 100 / 2 and 50 / 2.
    EXPECT_EQ(nested()->getPosition(), Vec2(50, 25));
    set(Attr::AnchorPoint, JXAVec2({1, 0}));
    EXPECT_EQ(nested()->getPosition(), Vec2(100, 0));
    set(Attr::ContentSize, JXASize({40, 40}));
    // The anchor (1, 0) set before still holds, so the new width of 40 gives (40, 0).
    EXPECT_EQ(nested()->getPosition(), Vec2(40, 0));
    set(Attr::AnchorPoint, JXAVec2({0, 0}));
    EXPECT_EQ(nested()->getPosition(), Vec2(0, 0));
}

TEST_F(NestedScene, AContainerForgetsAPlayerThatRemovedItself) {
    load({{Attr::SceneFile, "inner.jxe"}, {Attr::SceneAnimation, "idle"}});
    nested()->removeFromParent();
    // Carries out the pending releases, so that the removed player is really gone before the next
    // two attributes reach its container.
    ReleasePool::drain();
    set(Attr::SceneAnimation, JXAString("jump"));
    set(Attr::ContentSize, JXASize({40, 40}));
    EXPECT_FALSE(nested());
}

TEST_F(NestedScene, AScrollViewShowsOneAsItsContent) {
    load({{Attr::ScrollScene, "inner.jxe"}, {Attr::ScrollBounce, false}, {Attr::ScrollDirection, 2}},
         enNodeType::ScrollView);
    const auto& view = *player_->getNodeByName<JXAScrollView>("box");
    EXPECT_EQ(dynamic_cast<JXAnimNode&>(*view.getContentNode()).fileName(), "inner.jxe");
    EXPECT_FALSE(view.isBounceEnabled());
    EXPECT_EQ(static_cast<int>(view.getDirection()), 2);
}

TEST_F(NestedScene, ASceneThatNestsItselfIsRefused) {
    // Four ways to a loop: a scene that names itself, one that does so through a scroll view and
    // in other letter case, two that name each other, and one whose animation names its own file
    // only at frame 2.
    SceneDraft{.nodes = {{enNodeType::AnimNode, "box", {{Attr::SceneFile, "direct.jxe"}}}}}.install("direct.jxe");
    SceneDraft{.nodes = {{enNodeType::ScrollView, "box", {{Attr::ScrollScene, "Scroll.jxe"}}}}}.install("scroll.jxe");
    SceneDraft{.nodes = {{enNodeType::AnimNode, "box", {{Attr::SceneFile, "pong.jxe"}}}}}.install("ping.jxe");
    SceneDraft{.nodes = {{enNodeType::AnimNode, "box", {{Attr::SceneFile, "ping.jxe"}}}}}.install("pong.jxe");
    SceneDraft{
        .nodes = {{enNodeType::AnimNode, "box", {{Attr::SceneFile, ""}}}},
        .animations = {{"late", 10, {{"box", Attr::SceneFile, 0, ""}, {"box", Attr::SceneFile, 2, "keyed.jxe"}}}}}
        .install("keyed.jxe");

    for (const char* name : {"direct.jxe", "scroll.jxe", "ping.jxe", "keyed.jxe"}) {
        const test::LogCapture log;
        load({{Attr::SceneFile, name}});
        // The scene itself loads once. Only the repetition inside it is refused, so the outer box
        // still has a player.
        ASSERT_TRUE(nested()) << name;
        // "keyed.jxe" names itself at a later frame, so time has to pass before its loop can show.
        nested()->update(0.05f);
        EXPECT_TRUE(log.contains("nests itself")) << name;
    }
}

}  // namespace
}  // namespace quorrix::JXANIM
