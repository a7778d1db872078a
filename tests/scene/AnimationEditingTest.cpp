/*
 * Edits the animations of a shown player, and one free-standing variable, and checks what is left
 * afterwards. The fixture supplies one node, dot, and three animations that differ in their keys,
 * so a test picks the animation whose starting state it needs. For a key to be kept, its attribute
 * must first have been added for that node.
 */
#include "scene/HandWrittenScene.h"
#include "scene/PlayerStage.h"
#include "scene/core/JXAData.h"
#include "scene/core/JXANodeData.h"
#include "scene/core/animation/JXADataSkin.h"
#include "scene/core/animation/JXADataVariable.h"

namespace quorrix::JXANIM {
namespace {

class AnimationEditing : public PlayerStage {
protected:
    // Animation b has a key with a substitute for the skin alt, a starts without keys, and c has a
    // key without a substitute.
    const Ptr<JXAnimNode> player_ = show(
        {.nodes = {{enNodeType::Node, "dot", {{Attr::Tag, 0}}}},
         .animations = {
             {"b", 9, {{"dot", Attr::Tag, 0, 1, {{"alt", 2}}}}}, {"a", 9, {}}, {"c", 9, {{"dot", Attr::Tag, 0, 3}}}}});
    // Initialised from player_, so it has to stay declared after it.
    JXANodeData* dot_ = player_->getNodeDataByName("dot");
};

TEST_F(AnimationEditing, KeysNeedTheirAttributeFirstAndThenPlay) {
    JXADataAnimation& animation = *player_->animationByName("a");
    // This key is dropped, because dot has no Tag attribute in the animation yet.
    animation.setKeyFrame(dot_, Attr::Tag, 0, std::make_unique<JXAInt>(4));
    animation.addAttribute(player_->rootNodeData(), Attr::Tag);
    EXPECT_THAT(animation.mapNIDAndKeyFrames(), IsEmpty());

    animation.addAttribute(dot_, Attr::Tag);
    EXPECT_TRUE(animation.nodeKeyFrames(dot_)->hasAttribute(Attr::Tag));
    EXPECT_FALSE(animation.isAttributeExist(dot_, Attr::Tag));
    animation.setKeyFrame(dot_, Attr::Tag, 0, std::make_unique<JXAInt>(5));
    // Copied while the key holds 5, so the later change to 6 must not reach it.
    const auto twin = animation.copy();
    animation.nodeKeyFrames(dot_)->setKeyFrameValue(Attr::Tag, 0, JXAInt(6));
    player_->playAnimation("a");
    EXPECT_EQ(dot_->node()->getTag(), 6);
    EXPECT_EQ(twin->keyFrame(dot_, Attr::Tag, 0)->intValue(), 5);

    EXPECT_FALSE(animation.deleteKeyFrame(dot_, Attr::Tag, 1));
    EXPECT_TRUE(animation.deleteKeyFrame(dot_, Attr::Tag, 0));
    EXPECT_TRUE(animation.isEmpty());
}

TEST_F(AnimationEditing, RemovingAnAttributeTakesItsSubstitutesAlong) {
    player_->useSkin("alt");
    player_->currentAnimation()->nodeKeyFrames(dot_)->removeAttribute(Attr::Tag);
    EXPECT_THAT(player_->currentSkin()->substitutes(), IsEmpty());
}

TEST_F(AnimationEditing, ANodesKeysAreClearedFromOneAnimationOrAll) {
    player_->clearAllKeyFrameInAnimation("b", "dot");
    EXPECT_TRUE(player_->animationByName("b")->isEmpty());
    EXPECT_FALSE(player_->isEmptyAnimations());
    player_->clearAllKeyFrameInAllAnimation("dot");
    EXPECT_TRUE(player_->isEmptyAnimations());
}

TEST_F(AnimationEditing, AVariableKeepsItsValueThroughRenames) {
    JXADataVariable variable;
    variable.setValue("day", std::make_unique<JXAInt>(1));
    const JXAValue* value = variable.getValue("day");
    variable.renameSkin("day", "day");
    // Renaming an unknown skin must not overwrite the value that day already has.
    variable.renameSkin("nothing", "day");
    variable.renameSkin("day", "dusk");
    // Comparing addresses shows that the value itself moved and was not cloned.
    EXPECT_EQ(variable.getValue("dusk"), value);
    EXPECT_EQ(variable.getValue("day"), nullptr);
    EXPECT_FALSE(variable.copy()->isValueExist(value));
}

TEST_F(AnimationEditing, AnAnimationIsWrittenWithItsKeysUnderTheirNodesId) {
    using namespace test::handwritten;
    JXAData data;
    player_->animationByName("c")->writeToData(data);
    // The node is written by its id, not its name. Bytes after this prefix go unchecked.
    EXPECT_TRUE(data.text().starts_with(ints(60, 9, 0) + text("c") + ints(1, dot_->id(), 1, 22, 0)));
}

}  // namespace
}  // namespace quorrix::JXANIM
