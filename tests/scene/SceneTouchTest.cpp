/*
 * Drives touches through the director's input and checks which tagged nodes report them, in what
 * order and for how long. A draft gives a node a TouchTag, and the events come back as texts such
 * as "down ok" in the list that the stage base class supplies. Most tests compare the list from a
 * whole stroke; the one on nested buttons sends the phases singly to look at the animation in
 * between.
 */
#include "scene/PlayerStage.h"
#include "scene/core/JXANodeData.h"

namespace quorrix::JXANIM {
namespace {

constexpr Vec2 kOnButton{100, 100};

/// 40 points square, centred on `kOnButton`.
SceneDraft::Item button(const std::string& name, enNodeType type = enNodeType::Node) {
    return {
        type, name, {{Attr::ContentSize, Size{40, 40}}, {Attr::Position, Vec3(kOnButton, 0)}, {Attr::TouchTag, name}}};
}

class SceneTouch : public PlayerStage {
protected:
    static void touch(TouchPhase phase, Vec2 point) { Director::getInstance().getInput().dispatchTouch(phase, point); }

    // The first point is the press and the last one is also where the finger lifts, so the path
    // must not be empty. A single point gives a press and a release without a move. Clearing first
    // keeps earlier strokes out of the result.
    std::vector<std::string> stroke(const std::vector<Vec2>& path) {
        heard_.clear();
        touch(TouchPhase::Began, path.front());
        for (size_t i = 1; i < path.size(); ++i) touch(TouchPhase::Moved, path[i]);
        touch(TouchPhase::Ended, path.back());
        return heard_;
    }
};

TEST_F(SceneTouch, ATapMayStrayThirtyPointsAndNoMore) {
    show({.nodes = {button("ok")}});
    EXPECT_THAT(stroke({kOnButton}), ElementsAre("down ok", "up ok"));
    // At 131 the finger is 31 points from its press, and coming back does not restore the release;
    // moves are still reported. Exactly 30 points, in the next stroke, still counts as a tap.
    EXPECT_THAT(stroke({kOnButton, {131, 100}, kOnButton}), ElementsAre("down ok", "move ok", "move ok"));
    EXPECT_THAT(stroke({kOnButton, {130, 100}}), ElementsAre("down ok", "move ok", "up ok"));
    // The button ends at 120, so this press misses, and sliding onto the button later does not
    // start a touch.
    EXPECT_THAT(stroke({{121, 100}, kOnButton}), IsEmpty());
}

TEST_F(SceneTouch, OnlyWhatCanBeSeenAnswers) {
    const auto player = show({.nodes = {{enNodeType::Node, "panel", {}, {button("ok")}}}});
    // Hiding the parent must silence the button as much as hiding the button itself.
    for (const char* name : {"ok", "panel"}) {
        player->getNodeByName(name)->setVisible(false);
        EXPECT_THAT(stroke({kOnButton}), IsEmpty()) << name;
        player->getNodeByName(name)->setVisible(true);
    }
    player->removeFromParent();
    EXPECT_THAT(stroke({kOnButton}), IsEmpty());
}

TEST_F(SceneTouch, AScrollViewHidesWhatLiesOutsideIt) {
    show({.nodes = {{enNodeType::ScrollView,
                     "list",
                     {{Attr::ContentSize, Size{100, 200}}, {Attr::AnchorPoint, Vec2(0)}},
                     {button("row")}}}});
    // The row spans 80 to 120 but the list ends at 100. Both points lie on the row, and only the
    // first is inside the list.
    EXPECT_THAT(stroke({{90, 100}}), ElementsAre("down row", "up row"));
    EXPECT_THAT(stroke({{110, 100}}), IsEmpty());
}

TEST_F(SceneTouch, ANodeInFrontKeepsATouchOnlyWhenItSwallows) {
    auto front = button("front");
    front.fields.push_back({Attr::TouchSwallow, false});
    const auto player = show({.nodes = {button("back"), front}});
    // The later sibling lies in front and is asked first; without swallowing, both hear the
    // stroke.
    EXPECT_THAT(stroke({kOnButton}), ElementsAre("down front", "down back", "up front", "up back"));

    player->getNodeDataByName("front")->setAttribute(Attr::TouchSwallow, JXABool(true));
    EXPECT_THAT(stroke({kOnButton}), ElementsAre("down front", "up front"));

    // Without its touch component the front node neither hears nor swallows, though it is still on
    // show.
    player->getNodeDataByName("front")->removeComponent(enComponentType::TouchEvent);
    EXPECT_THAT(stroke({kOnButton}), ElementsAre("down back", "up back"));
}

TEST_F(SceneTouch, ANestedButtonPlaysItsPressAndReleaseEvenAfterADrag) {
    // The nested scene is loaded by file name, so it has to be installed before the button is
    // shown.
    SceneDraft{.animations = {{"idle", 9, {}}, {"press", 9, {}}, {"release", 9, {}}}}.install("pressable.jxe");
    auto nested = button("ok", enNodeType::AnimNode);
    nested.fields.insert(nested.fields.end(), {{Attr::SceneFile, "pressable.jxe"},
                                               {Attr::TouchPressAnimation, "press"},
                                               {Attr::TouchReleaseAnimation, "release"}});
    JXAnimNode* face = show({.nodes = {nested}})->getNestedPlayer("ok");

    touch(TouchPhase::Began, kOnButton);
    EXPECT_EQ(face->currentAnimation()->name(), "press");
    // Far beyond the 30 points of a tap, yet the release animation must play or the button would
    // stay pressed.
    touch(TouchPhase::Moved, {300, 300});
    touch(TouchPhase::Ended, {300, 300});
    EXPECT_EQ(face->currentAnimation()->name(), "release");

    face->playAnimation("idle");
    // Turns off only the animations; the touch itself is still reported.
    face->setPlayAnimationWhenTouched(false);
    EXPECT_THAT(stroke({kOnButton}), ElementsAre("down ok", "up ok"));
    EXPECT_EQ(face->currentAnimation()->name(), "idle");
}

TEST_F(SceneTouch, ARecordDestroyedByItsOwnPressHearsNoMore) {
    const auto player = show({.nodes = {button("ok")}});
    // The record goes away while its own press is being reported, so the move and release that
    // follow must find no listener.
    react_ = [&](const std::string&) { player->getNodeDataByName("ok")->removeFromParent(); };
    EXPECT_THAT(stroke({kOnButton, {101, 100}}), ElementsAre("down ok"));
}

TEST_F(SceneTouch, AReplacedRootLeavesNoListenerOnThePlayer) {
    const auto player = show({.rootFields = button("all").fields});
    // Proves that the root did listen, without which the empty list below would mean nothing.
    ASSERT_THAT(stroke({kOnButton}), ElementsAre("down all", "up all"));
    player->fromJsonString(SceneDraft{}.toJson());
    EXPECT_THAT(player->getListeners(), IsEmpty());
}

}  // namespace
}  // namespace quorrix::JXANIM
