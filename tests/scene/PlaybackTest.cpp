/*
 * Drives a player through short animations by stepping frames, then reads back two things: the x
 * of "dot" and the reports collected in heard_. The fixture loads dotScene() anew for each test,
 * and show() empties heard_ after the load, so what a test finds there stems from its own calls.
 * The function made by callback() and the delegate methods of the stage both write through hear(),
 * so the one list also gives the order in which they were called.
 */
#include "engine/actions/Actions.h"
#include "scene/PlayerStage.h"
#include "scene/core/JXAData.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/JXAnimNodeAction.h"

namespace quorrix::JXANIM {
namespace {

Vec3 at(float x) { return {x, 0, 0}; }

/// "slide" takes the dot from x = 0 to 590, ten points a frame; "drop" and "spin" have ranges of their own.
SceneDraft dotScene() {
    // The ranges do not overlap, so x alone tells which animation is showing and at which frame:
    // 1025 is "drop" at frame 2.5. The dot's own -1 lies outside them all and would betray a load
    // that applied no keys. "slide" has to stay first, as its first key is what a loaded scene
    // shows.
    return {
        .nodes = {{enNodeType::Node, "dot", {{Attr::Position, at(-1)}, {Attr::Tag, 0}, {Attr::Callback, ""}}}},
        .animations = {
            {"slide", 60, {{"dot", Attr::Position, 0, at(0), {{"far", at(-7)}}}, {"dot", Attr::Position, 59, at(590)}}},
            {"drop", 11, {{"dot", Attr::Position, 0, at(1000)}, {"dot", Attr::Position, 10, at(1100)}}},
            {"spin", 11, {{"dot", Attr::Position, 0, at(2000)}, {"dot", Attr::Position, 10, at(2100)}}, true},
            {"still", 1, {{"dot", Attr::Tag, 0, 5}}},
            {"cue",
             10,
             {{"dot", Attr::Callback, 0, ""}, {"dot", Attr::Callback, 3, "now"}, {"dot", Attr::Opacity, 3, 9}}},
        }};
}

class Playback : public PlayerStage {
protected:
    float x() const { return player_->getNodeByName("dot")->getPositionX(); }
    JXAnimNode::Callback callback() {
        return [this](JXAnimNode*, const std::string& name) { hear("callback " + name); };
    }

    // Initialized after the base class is complete, so the scene and heard_ that show() uses
    // already exist.
    Ptr<JXAnimNode> player_ = show(dotScene());
};

TEST_F(Playback, ALoadedSceneShowsItsFirstFrameAndWaits) {
    step(10);
    EXPECT_EQ(x(), 0);
    EXPECT_THAT(heard_, IsEmpty());
}

TEST_F(Playback, RunsHalfAFrameAheadAndCompletesOnItsLastKey) {
    player_->playAnimation("slide", 0, false, callback());
    // Six steps lead to frame 6.5, hence 6.5 * 10 = 65. After 58 steps the dot is at frame 58.5,
    // still short of the key at 59; one more step passes it, which ends the animation and leaves x
    // at that key's exact 590.
    step(6);
    EXPECT_NEAR(x(), 65, 0.01);
    step(52);
    EXPECT_THAT(heard_, IsEmpty());
    step();
    EXPECT_EQ(x(), 590);
    step(100);
    EXPECT_THAT(heard_, ElementsAre("callback slide", "completed slide"));
}

TEST_F(Playback, StartsWhereItIsTold) {
    player_->playAnimation("slide", 20);
    EXPECT_NEAR(x(), 205, 0.01);
    // Had this applied "drop" at once, x would have jumped to about 1000.
    player_->playAnimation("drop", 0.f, nullptr, false);
    EXPECT_NEAR(x(), 205, 0.01) << "the short form waits for the next update";
    // Frame 59 is already the last key, so the whole ending, callback first and delegate second,
    // takes place inside this call without a step.
    player_->playAnimation("slide", 59, false, callback());
    EXPECT_THAT(heard_, ElementsAre("callback slide", "completed slide"));
}

TEST_F(Playback, InReverseGoesFromTheLastKeyToTheFirst) {
    player_->playAnimation("slide", 0, false, nullptr, true);
    EXPECT_EQ(x(), 590);
    step(59);
    EXPECT_EQ(x(), 0);
    EXPECT_TRUE(player_->isStopped());
}

TEST_F(Playback, ALoopStartsOverAndNeverCompletes) {
    player_->playAnimation("spin", 0, false, callback());
    // Ten frames lie between the two keys, so thirty steps make three full rounds. Each round
    // begins on the first key itself, which is why x is exactly 2000 and not half a frame beyond
    // it.
    step(30);
    EXPECT_EQ(x(), 2000);
    EXPECT_THAT(heard_, IsEmpty());
}

TEST_F(Playback, AQueueMovesOnAtFrameZeroAndReportsOnlyItsEnd) {
    player_->playAnimation("drop,still,slide", 0, false, callback());
    // The tenth step finishes "drop". "still" has its only key at frame 0 and ends in the same
    // step, so "slide" is already showing its first key. The two finished animations report
    // nothing.
    step(10);
    EXPECT_EQ(x(), 0);
    step(59);
    EXPECT_THAT(heard_, ElementsAre("callback slide", "completed slide"));
}

TEST_F(Playback, AnUnknownNameDropsTheCallbackAndLetsTheAnimationGoOn) {
    // The unknown name in the middle is skipped and "still" is played, but the callback given for
    // the queue is lost: only the delegate hears of the end.
    player_->playAnimation("drop,nothing,still", 0, false, callback());
    step(11);
    EXPECT_THAT(heard_, ElementsAre("completed still"));

    heard_.clear();
    player_->playAnimation("drop");
    // An unknown name on its own does not interrupt "drop", and its callback is not kept for the
    // end of "drop" either.
    player_->playAnimation("nothing", 0, false, callback());
    step(10);
    EXPECT_THAT(heard_, ElementsAre("completed drop"));
}

TEST_F(Playback, AnAnimationStartedByTheCallbackShowsItsFirstFrame) {
    player_->playAnimation("drop", 0, true,
                           [](JXAnimNode* player, const std::string&) { player->playAnimation("slide", 0, true); });
    // "drop" was to remove the player when done, but the callback starts "slide" first and so puts
    // the removal off until "slide" ends. The delegate is told after the callback and gets the
    // name of the animation current by then, hence "completed slide" at this early point.
    step(10);
    EXPECT_EQ(x(), 0);
    EXPECT_THAT(heard_, ElementsAre("completed slide"));
    EXPECT_NE(player_->getParent(), nullptr);
    step(59);
    EXPECT_EQ(player_->getParent(), nullptr);
}

TEST_F(Playback, ADelayHoldsEverythingAndKeepsItsOvershoot) {
    player_->playAnimation("slide");
    player_->playAnimation("drop", 0.5f, nullptr, false);
    // A pause during the delay does not keep the delayed animation from starting.
    player_->pauseAnimation();
    player_->update(0.45f);
    EXPECT_EQ(x(), 0);
    // 0.45 + 0.09 exceeds the delay of 0.5 by 0.04 seconds, and that rest counts as playing time.
    // It equals 2.4 frames at 60 a second; the dot is shown at frame 2.5, so x is 1000 + 25.
    player_->update(0.09f);
    EXPECT_NEAR(x(), 1025, 0.01);
    EXPECT_NEAR(player_->currentTime(), 0.04, 1e-6);
}

TEST_F(Playback, PausesResumesAndStops) {
    player_->playAnimation("slide", 10);
    player_->pauseAnimation();
    // These five steps must not count: from frame 10 only the step after resuming does, giving
    // 11.5 * 10 = 115. Stopping with false then leaves the dot there, whereas true takes it back
    // to the first frame.
    step(5);
    player_->resumeAnimation();
    step();
    player_->stopAnimation(false);
    step();
    EXPECT_NEAR(x(), 115, 0.01);

    player_->playAnimation("slide", 30);
    player_->stopAnimation(true);
    step();
    EXPECT_EQ(x(), 0);
}

TEST_F(Playback, ASkinShowsAtOnceAndStartsNothing) {
    // -7 is the value that the first key of "slide" holds for this skin. An unknown skin leaves
    // the current one in place.
    player_->useSkin("far");
    EXPECT_EQ(x(), -7);
    player_->useSkin("nothing");
    step(5);
    EXPECT_EQ(x(), -7);
    player_->useSkin("default");
    EXPECT_EQ(x(), 0);
}

TEST_F(Playback, ARemovedPlayerLivesThroughItsCallbackAndNoLonger) {
    const Weak<JXAnimNode> effect = player_;
    // The callback gives up both the scene's hold on the player and the fixture's. The player must
    // still last until the delegate has been told, and be gone once the step is over, which the
    // weak pointer shows.
    effect->playAnimation("drop", 0, true, [this](JXAnimNode* player, const std::string&) {
        player->removeFromParent();
        player_.reset();
    });
    step(11);
    EXPECT_THAT(heard_, ElementsAre("completed drop"));
    EXPECT_FALSE(effect);
}

TEST_F(Playback, APlayerMadeInThisFrameIsRemovedWhenDoneToo) {
    player_->playAnimation("still", 0, true);
    EXPECT_EQ(player_->getParent(), nullptr);
}

TEST_F(Playback, AKeyedCallbackMayReplaceTheSceneUnderTheStep) {
    const JXAData other(SceneDraft{.nodes = {{enNodeType::Node, "other"}}}.toBinary());
    // Both the callback text and an opacity key sit at frame 3, so the dot disappears while keys
    // of that frame are being handled. The empty text at frame 0 reports nothing, and the replaced
    // "cue" never completes.
    react_ = [&](const std::string&) { player_->initFromData(other); };
    player_->playAnimation("cue");
    step(10);
    EXPECT_THAT(heard_, ElementsAre("trigger now"));
    EXPECT_NE(player_->getNodeByName("other"), nullptr);
}

TEST_F(Playback, APlayerWithoutKeyframesNeverCompletes) {
    show({.animations = {{"empty", 5, {}}}})->playAnimation("empty");
    step(10);
    EXPECT_THAT(heard_, IsEmpty());
}

TEST_F(Playback, APlayKeyRestartsANestedSceneAlthoughTheSwitchIsOn) {
    dotScene().install("restarted.jxe");
    // The nested scene plays from the start because the switch is on in the node itself. The key
    // at frame 20 sets the same value again and must still act as a restart.
    player_ =
        show({.nodes = {{enNodeType::AnimNode, "box", {{Attr::SceneFile, "restarted.jxe"}, {Attr::ScenePlay, true}}}},
              .animations = {{"again", 30, {{"box", Attr::ScenePlay, 20, true}}}}});
    player_->playAnimation("again");
    step(19);
    EXPECT_GT(player_->getNodeByName("box.dot")->getPositionX(), 180);
    // Steps 20 and 21 cross the key; without a restart the inner dot would be near 210.
    step(2);
    EXPECT_LT(player_->getNodeByName("box.dot")->getPositionX(), 30);
}

TEST_F(Playback, KeysReachTheirEndOnAnAttributeThatTheSceneLeavesAtItsDefault) {
    player_ = show({.nodes = {{enNodeType::Sprite, "lamp"}},
                    .animations = {{"light",
                                    11,
                                    {{"lamp", Attr::Visible, 0, false},
                                     {"lamp", Attr::Visible, 10, true},
                                     {"lamp", Attr::Opacity, 0, 0},
                                     {"lamp", Attr::Opacity, 10, 255}}}}});
    const Node* lamp = player_->getNodeByName("lamp");
    EXPECT_FALSE(lamp->isVisible());
    EXPECT_EQ(lamp->getOpacity(), 0);
    player_->playAnimation("light");
    // Twelve steps go past the last key at frame 10, so both attributes must hold their end values
    // and not something in between.
    step(12);
    EXPECT_TRUE(lamp->isVisible());
    EXPECT_EQ(lamp->getOpacity(), 255);
}

TEST_F(Playback, AnActionStartsAnAnimationOnceAndLastsAsLong) {
    EXPECT_EQ(JXAnimNodeAction::create(player_, "nothing"), nullptr);
    EXPECT_NEAR(JXAnimNodeAction::create(player_, "drop")->getDuration(), 11 / 60.0, 1e-6);

    // The action is over after 0.1 seconds, so "next" is heard long before "slide" ends. Twenty
    // steps at ten points each give about 200; starting the animation anew on each step would keep
    // x near 0.
    scene->runAction(actions::sequence(
        {JXAnimNodeAction::create(player_, "slide", false, 0.1f), actions::call([this] { hear("next"); })}));
    step(20);
    EXPECT_THAT(heard_, ElementsAre("next"));
    EXPECT_NEAR(x(), 200, 15);
}

}  // namespace
}  // namespace quorrix::JXANIM
