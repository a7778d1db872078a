/*
 * Plays a small skeleton, an arm with a hand drawn at its end, and judges its pose from the pixels
 * of the hand. The arm is shown through a draft, and later changes go either through its node data
 * or straight to the container. Playback advances only with step, at 60 frames to each of the
 * animations lift and reach. The tests then cover skins, blending, file names and the switch that
 * unloads skeletons.
 */
#include "DraftParts.h"
#include "PlayerStage.h"
#include "SampleArt.h"
#include "scene/components/Defaults.h"
#include "scene/core/JXANodeData.h"
#include "scene/widgets/containers/JXASpineContainer.h"
#include "support/LogCapture.h"

namespace quorrix::JXANIM {
namespace {

using enum Attr;
using test::isAt;

constexpr Vec2 kShoulder{50, 50};

class Skeletons : public PlayerStage {
protected:
    Skeletons() { test::installSampleArt(); }

    // Removes the player shown before, so arm_ then points into the new one and older copies of it
    // are stale.
    void showArm(std::vector<SceneDraft::Field> fields = {}, const std::string& file = "arm.json") {
        fields.insert(fields.end(), {at(kShoulder), {SkeletonFile, file}});
        if (player_) player_->removeFromParent();
        player_ = show({.nodes = {{enNodeType::Spine, "arm", fields}}});
        arm_ = player_->getNodeByName<JXASpineContainer>("arm");
    }
    void set(Attr id, const JXAValue& value) { player_->getNodeDataByName("arm")->setAttribute(id, value); }
    Picture picture() const { return Picture::of(*player_, {100, 100}); }
    // Takes the centre of everything drawn, measured from the shoulder, so it fits only while the
    // hand alone is visible.
    testing::AssertionResult handIsAt(Vec2 place) const {
        return isAt(picture().inkBounds().center() - kShoulder, place, 1);
    }

    Ptr<JXAnimNode> player_;
    JXASpineContainer* arm_ = nullptr;
};

TEST_F(Skeletons, PlayTheirQueueAndReportEachEnd) {
    showArm({{SkeletonAnimations, "lift,reach"}, {SkeletonPlay, true}});
    arm_->setCompleteCallback([this](int track, int loops) { hear(concat(track, " ", loops)); });
    EXPECT_EQ(picture().inkBounds(), Rect(68, 48, 4, 4));
    EXPECT_EQ(picture().count(kRed), 16);
    // Half of lift turns the arm by 45 degrees, which puts a hand 20 points out at about (14, 14).
    step(30);
    EXPECT_TRUE(handIsAt({14, 14}));
    // One frame short of the end: the pose is nearly reached and no callback may have come yet.
    step(29);
    EXPECT_TRUE(handIsAt({0, 20}));
    EXPECT_THAT(heard_, IsEmpty());
    // Frame 90 is halfway through reach, which draws the hand out from 20 to 30 points.
    step(31);
    EXPECT_TRUE(handIsAt({25, 0}));
    step(60);
    EXPECT_TRUE(handIsAt({30, 0}));
    EXPECT_THAT(heard_, ElementsAre("0 0", "0 0"));

    Picture::ofScene(0.1f);
    // With the queue played out the skeleton must stop asking for frames.
    step();
    EXPECT_FALSE(director.needsRedraw());
}

TEST_F(Skeletons, LoopTheLastAnimationAtTheirSpeedAndStopWhereTheyAre) {
    showArm({{SkeletonAnimations, "lift,reach"}, {SkeletonPlay, true}, {SkeletonLoop, true}, {SkeletonSpeed, 2.f}});
    arm_->setCompleteCallback([this](int, int loops) { hear(toText(loops)); });
    // At double speed an animation takes 30 frames, so ends fall at 30, 60 and 90. The remaining
    // 15 frames bring reach halfway, to 25 points, where the stopped hand stays.
    step(105);
    EXPECT_THAT(heard_, ElementsAre("1", "1", "1"));
    set(SkeletonPlay, JXABool(false));
    step(10);
    EXPECT_EQ(picture().inkBounds(), Rect(73, 48, 4, 4)) << "the speed is no size";
}

TEST_F(Skeletons, ACallbackMayDropTheSkeleton) {
    showArm({{SkeletonAnimations, "lift,reach"}, {SkeletonPlay, true}});
    arm_->setCompleteCallback([this](int, int) { arm_->setJson(""); });
    // Frames of 5 seconds run past the end of an animation at once, so the callback drops the
    // skeleton in the middle of its own update.
    step(2, 5);
    EXPECT_EQ(arm_->getChildrenCount(), 0);
}

TEST_F(Skeletons, ShowSkinsBonesAndBlends) {
    showArm({{SkeletonSkin, "glove"}, {SkeletonShowBones, true}, {SkeletonBlendDst, Blend::kOne}});
    EXPECT_EQ(picture().at(71, 51).rgb(), kBlue);
    // This point lies between shoulder and hand, where only the bone itself can leave colour.
    EXPECT_NE(picture().at(58, 50).rgb(), kBlack);
    EXPECT_EQ(readBack(arm_, SkeletonSkin)->stringValue(), "glove");
    EXPECT_EQ(readBack(arm_, SkeletonBlendDst)->intValue(), Blend::kOne);
    set(SkeletonShowBones, JXABool(false));
    EXPECT_EQ(picture().at(58, 50).rgb(), kBlack);
}

TEST_F(Skeletons, TheAtlasIsNamedAfterTheFileForThatNodeOnly) {
    showArm();
    EXPECT_EQ(player_->getNodeDataByName("arm")->attribute(SkeletonAtlas)->stringValue(), "arm.atlas");
    // The derived name belongs to this node's data; written into the shared default it would reach
    // other skeletons.
    EXPECT_EQ(defaultValueByAttribute(SkeletonAtlas)->stringValue(), "");
    for (const char* file : {"arm.skel", "json"}) {
        showArm({}, file);
        EXPECT_EQ(arm_->getJson() + arm_->getAtlas(), "");
        EXPECT_EQ(arm_->getBlendFunc(), kBlendReplace);
    }
}

TEST_F(Skeletons, AreRebuiltInTheDefaultSkinOnlyForAnotherFileOrByThePlayersSwitch) {
    showArm({{SkeletonSkin, "glove"}, {SkeletonSpeed, 4.f}});
    // Holding the first skeleton keeps its address in use, so a rebuilt one could not pass for it
    // in the comparison below.
    const Ptr<Skeleton> first = arm_->getContentObject();
    arm_->setJson("arm.json");
    player_->setLoadSpine(true);
    EXPECT_EQ(arm_->getContentObject(), first);

    player_->setLoadSpine(false);
    EXPECT_EQ(picture().inkBounds(), Rect());
    // The new skeleton is red again, not in the glove skin. The speed of 4 survives, so 15 frames
    // complete lift.
    player_->setLoadSpine(true);
    EXPECT_EQ(picture().count(kRed), 16);
    EXPECT_EQ(arm_->getSkin(), "default");
    arm_->playAnimations("lift");
    step(15);
    EXPECT_TRUE(handIsAt({0, 20})) << "the speed is kept";
}

TEST_F(Skeletons, UnknownNamesAreReportedAndSkipped) {
    const test::LogCapture log;
    showArm({{SkeletonSkin, "fur"}, {SkeletonAnimations, "fly,lift"}, {SkeletonPlay, true}});
    // The unknown animation takes up no time: lift is complete after its own 60 frames.
    step(60);
    EXPECT_TRUE(handIsAt({0, 20}));
    EXPECT_TRUE(log.contains("fur") && log.contains("fly"));
}

}  // namespace
}  // namespace quorrix::JXANIM
