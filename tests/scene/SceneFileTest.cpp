/*
 * Loads scenes from binary and JSON and checks what the player holds afterwards. read() chooses
 * the loader by asking isBinaryScene(), and playerOf() builds a fresh player on top of it.
 * SameScene runs its tests on one scene obtained in four ways, so the two formats, a copy and a
 * reload have to agree in every value checked. The remaining tests cover older, incomplete and
 * damaged input. They tell apart bytes that are no scene, which leave the player untouched, from a
 * broken scene, which empties it.
 */
#include <algorithm>

#include "scene/HandWrittenScene.h"
#include "scene/PlayerStage.h"
#include "scene/core/JXAData.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/animation/JXADataSkin.h"
#include "scene/core/animation/JXADataVariable.h"
#include "support/LogCapture.h"

namespace quorrix::JXANIM {
namespace {

using namespace test::handwritten;
using namespace std::string_view_literals;

bool read(JXAnimNode& player, std::string_view bytes) {
    const JXAData data(bytes);
    return JXAnimNode::isBinaryScene(data) ? player.initFromData(data) : player.fromJsonString(bytes);
}

Ptr<JXAnimNode> playerOf(std::string_view bytes) {
    const auto player = make<JXAnimNode>();
    EXPECT_TRUE(read(*player, bytes));
    return player;
}

std::string outline(const JXANodeData& record) {
    // Writes a record as name:type<component types, then children>, recursively, so that a single
    // string comparison covers the shape of the tree, its order and the components.
    std::string line = concat(record.name(), ':', record.type(), '<');
    for (const JXAComponent* component : record.componentOrder()) line += concat(component->type(), ' ');
    for (const auto& child : record.children()) line += outline(*child);
    return line + '>';
}

/// Every way of coming by the hand-written scene.
class SameScene : public PlayerStage, public testing::WithParamInterface<std::string_view> {
protected:
    static Ptr<JXAnimNode> obtain(std::string_view way) {
        if (way == "binary") return playerOf(binary());
        if (way == "json") return playerOf(kJson);
        // The original is released as soon as the copy is made, so the copy has to work without
        // it.
        if (way == "copy") return playerOf(binary())->copy();
        const auto player = playerOf(binary());
        // The JSON is loaded over a player that already holds the scene; leftovers or doubled
        // entries from the first load would show in the tests.
        EXPECT_TRUE(read(*player, kJson));
        return player;
    }

    SameScene() { scene->addChild(player_); }

    const Ptr<JXAnimNode> player_ = obtain(GetParam());
    // Must be declared after player_, in which it is looked up. It does not own the node and is of
    // no use once the dot has been removed.
    Node* dot_ = player_->getNodeByName("dot");
};

INSTANTIATE_TEST_SUITE_P(, SameScene, testing::Values("binary", "json", "copy", "reloaded"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(SameScene, HasItsTreeAndSettings) {
    EXPECT_EQ(outline(*player_->rootNodeData()), "top:1<3 4 dot:1<4 >goal:6<11 4 >>");
    EXPECT_EQ(player_->getNodeByName("top"), player_.get());
    EXPECT_EQ(dot_->getParent(), player_.get());
    EXPECT_EQ(player_->pixelRate(), 2);
    EXPECT_EQ(player_->getPixelsPerMeter(), 64);
    EXPECT_EQ(player_->gravity(), Vec2(0, -5));

    const JXADataAnimation* move = player_->currentAnimation();
    ASSERT_EQ(move, player_->animationByName("move"));
    EXPECT_EQ(std::tuple(move->fps(), move->timeLen(), move->isLoop()), std::tuple(30, 21, false));
    EXPECT_EQ(move->mapNIDAndKeyFrames().size(), 1u) << "the keys of node 99 are dropped";
    EXPECT_TRUE(player_->animationByName("idle")->isLoop());
    EXPECT_EQ(player_->skinByName("night")->substitutes().size(), 2u) << "the entry for value 98 is dropped";
    EXPECT_EQ(player_->getVariable("level")->attributeName(), Attr::Tag);
}

TEST_P(SameScene, TakesItsValuesFromTheVariableThenTheSkin) {
    // No skin has been chosen yet, so 77 and 50 come from the state the scene was loaded with: the
    // variable supplies the tag and the skin the opacity. Choosing "day" changes both at once,
    // without a step.
    EXPECT_EQ(dot_->getTag(), 77);
    EXPECT_EQ(dot_->getOpacity(), 50);
    player_->useSkin("day");
    EXPECT_EQ(dot_->getTag(), 1);
    EXPECT_EQ(dot_->getOpacity(), 200);
}

TEST_P(SameScene, FollowsItsCurveToTheRelatedNodeAndReturnsToItsOrigin) {
    player_->playAnimation("move");
    step(10);
    EXPECT_EQ(dot_->getPositionX(), 25);
    // The goal is moved while the animation runs. One more step takes the dot from 25 to 100,
    // which shows that its target is looked up during play and not fixed at the start.
    player_->getNodeByName("goal")->setPositionX(400);
    step();
    EXPECT_EQ(dot_->getPositionX(), 100);
    player_->playAnimation("idle");
    EXPECT_EQ(dot_->getPositionX(), 7);
}

TEST_P(SameScene, PlaysOnWhenItsPartsAreEditedAway) {
    player_->playAnimation("move");
    // Everything the running animation leans on is taken away: the related node, the curves, the
    // variable's value and the skin's key. The dot then stays at 0 and shows the same tag 1 and
    // opacity 200 as under "day".
    player_->getNodeDataByName("goal")->removeFromParent();
    player_->clearBeziers();
    player_->getVariable("level")->removeValue("night");
    JXANodeData* dot = player_->getNodeDataByName("dot");
    player_->currentSkin()->removeKeyFrame(*player_->currentAnimation()->keyFrame(dot, Attr::Opacity, 0));
    step(10);
    EXPECT_EQ(std::tuple(dot_->getPositionX(), dot_->getTag(), dot_->getOpacity()), std::tuple(0, 1, 200));

    // No animation remains once the dot's record is gone. The node is looked up by name below
    // because dot_ may no longer be used.
    dot->removeFromParent();
    step(10);
    EXPECT_TRUE(player_->isEmptyAnimations());
    EXPECT_EQ(player_->getNodeByName("dot"), nullptr);
}

TEST(SceneFile, TheFirstVersionHasNoPixelRate) {
    // The literal needs its sv suffix: the data is full of zero bytes, and a plain C string would
    // end at the first of them. With no pixel rate stored, the player reports 1.
    const auto player = playerOf(
        ".EXJ\1\0\0\0"                                                 // Version 1.
        "\1\0\0\0\0\1\0\0\0\0"                                         // No animation or skin.
        "\x20\0\0\0"                                                   // Pixels per meter.
        "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x24\xc0"                         // Gravity.
        "\1\0\0\0"                                                     // Debug drawing.
        "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"                             // Size.
        "\1\0\0\0\2\0\0\0r\0\xff\xff\xff\xff\0\0\0\0\0\0\0\0\0\0\0\0"  // The root, "r".
        "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"sv);
    EXPECT_EQ(player->rootNodeData()->name(), "r");
    EXPECT_EQ(std::tuple(player->version(), player->pixelRate()), std::tuple(1, 1));
    EXPECT_EQ(player->gravity(), Vec2(0, -10));
    EXPECT_TRUE(player->isDebugDrawVisible());
    EXPECT_EQ(player->currentAnimation(), nullptr);
}

TEST(SceneFile, UnknownCurrentNamesFallBackToTheFirstWithoutApplyingIt) {
    const auto player = playerOf(binary("nothing", "nothing"));
    EXPECT_EQ(player->currentAnimationName(), "idle");
    EXPECT_EQ(player->currentSkinName(), "day");
    // 255 is neither the 50 seen after a normal load nor the 200 of "day": the fallback sets the
    // name of the current skin but not its values.
    EXPECT_EQ(playerOf(binary("move", "nothing"))->getNodeByName("dot")->getOpacity(), 255);
}

TEST(SceneFile, BytesOfNeitherFormChangeNothing) {
    const test::LogCapture log;
    const auto player = playerOf(binary());
    EXPECT_FALSE(player->initFromData(JXAData("JXE.")));
    // The last text nests half a million arrays, so the parser has to give up on depth and not
    // follow it to the end.
    for (const std::string& text : {std::string("{"), std::string("[]"), std::string(), std::string(500'000, '[')}) {
        EXPECT_FALSE(player->fromJsonString(text));
    }
    // In contrast to the scenes in expectRefused(), the loaded one survives.
    EXPECT_NE(player->getNodeByName("dot"), nullptr);
}

TEST(SceneFile, JsonMembersOfTheWrongTypeArePassedOver) {
    // One node and one key are sound enough to keep, so the scene still loads. A parent that is
    // not a number leaves node 1 as the root.
    const auto player = playerOf(R"({"version": "2", "pixelrate": 0, "grivity": 1, "plists": [3, {"n": 4}],
        "nodes": [5, {"type": 1}, {"type": "node", "name": [], "id": 1, "pid": "x", "components": 6}],
        "curves": [7], "variables": {"v": []}, "skins": {"s": [{"id": "x"}], "t": 1}, "current_skin": 8,
        "animations": {"a": {"fps": 0, "timelen": 1e99, "keys": [9, {"nid": 1, "attr": 15, "idx": 0, "val": 1}]}}})");
    player->playAnimation("a", 3);
    // With an fps of 0, starting at frame 3 gives a time of 3 seconds, so one frame a second is
    // used. The pixel rate of 0 likewise becomes 1.
    EXPECT_EQ(player->currentTime(), 3);
    EXPECT_EQ(player->pixelRate(), 1);
    EXPECT_EQ(player->currentSkin(), nullptr);
}

/// The load fails with one line in the log, and the player is as good as new.
void expectRefused(std::string_view bytes, std::string_view reason) {
    // Starts from a good scene so that the checks below can show it was cleared. The log is
    // captured last, to hold only lines from the failing load.
    const auto player = playerOf(binary());
    player->setFileName("broken.jxe");
    const test::LogCapture log;
    ASSERT_FALSE(read(*player, bytes)) << reason;
    EXPECT_EQ(std::ranges::count(log.text(), '\n'), 1) << log.text();
    EXPECT_TRUE(log.contains("broken.jxe") && log.contains(reason)) << log.text();

    // The old nodes are gone, the player goes by "Animation Node", and it can play "default"
    // without a scene.
    EXPECT_THAT(player->getChildren(), IsEmpty());
    EXPECT_EQ(player->getNodeByName("dot"), nullptr);
    EXPECT_EQ(player->getNodeByName("Animation Node"), player.get());
    player->playAnimation("default");
    EXPECT_FALSE(player->isStopped());
}

TEST(SceneFile, ASceneCutShortAnywhereIsRefused) {
    const std::string whole = binary();
    // Begins at 4 because a shorter piece lacks the complete signature and would be tried as JSON,
    // which leaves the player as it was. The empty reason matches any log text, so here only the
    // file name and the single line count.
    for (size_t length = 4; length < whole.size(); ++length) expectRefused(whole.substr(0, length), "");
}

TEST(SceneFile, ADamagedTreeIsRefused) {
    const std::string root = header("", "") + node(1, "top", -1, 1) + ints(0);
    // Padding, so that a bad count or record is refused for what it says and not because the data
    // ran out.
    const std::string rest(100, '\0');
    expectRefused(root + ints(-1) + rest, "count");
    // A huge count has to be turned down before anything is read or reserved for it.
    expectRefused(root + ints(0x7fffffff) + rest, "count");
    expectRefused(root + ints(1) + node(17, "odd", 1, 2) + rest, "unknown kind");
    expectRefused(root + ints(1) + node(1, "top again", -1, 2) + rest, "own parent");
    // A node that is its own parent leaves no root to start from, and neither does a scene without
    // nodes.
    expectRefused(R"({"nodes": [{"type": "node", "id": 1, "pid": 1}]})", "no tree");
    expectRefused(R"({"version": 2})", "no tree");

    std::string deepBinary = root;
    std::string deepJson = R"({"nodes": [{"type": "node", "id": 0, "pid": -1})";
    // Builds a chain of 999 nodes below the root, each the only child of the one before. The
    // binary form expresses depth by nesting alone, so its records can all carry the same ids; the
    // JSON form links each node to the previous id. Both are refused, though only the binary
    // loader names the depth as the reason.
    for (int id = 1; id < 1000; ++id) {
        deepBinary += ints(1) + node(1, "n", 1, 2) + ints(0);
        deepJson += concat(R"(, {"type": "node", "id": )", id, R"(, "pid": )", id - 1, '}');
    }
    expectRefused(deepBinary + rest, "too deeply");
    expectRefused(deepJson + "]}", "no tree");
}

}  // namespace
}  // namespace quorrix::JXANIM
