/*
 * Draws scenes and judges them by their pixels, first for camera nodes and then for a node that
 * can switch to drawing through a texture. A camera shows nodes whose mask holds its flag, on the
 * area of the node named as its screen. Flags are handed out in the order the cameras are listed,
 * starting at 2, and the masks in the scenes count on that order.
 */
#include "DraftParts.h"
#include "PlayerStage.h"
#include "scene/core/JXANodeData.h"
#include "scene/widgets/JXACameraNode.h"
#include "scene/widgets/JXARenderTexture.h"

namespace quorrix::JXANIM {
namespace {

using enum Attr;

constexpr int kPerspective = 1;
constexpr int kOrthographic = 2;
constexpr Rect kScreen{200, 300, 100, 50};

// The anchor is at the origin corner, so the node covers exactly the given rect.
SceneDraft::Item screenNamed(const std::string& name, const Rect& rect = kScreen) {
    return {enNodeType::Node, name, {{AnchorPoint, Vec2{0}}, at(rect.origin), {ContentSize, rect.size}}};
}

SceneDraft::Item camera(const std::string& name, int kind, const std::string& screen = "screen", Vec2 place = {}) {
    return {enNodeType::Camera, name, {at(place), {CameraType, kind}, {CameraScreen, screen}}};
}

// Takes the item by value, so the mask is added to a copy that can go straight into a draft.
SceneDraft::Item seenBy(int mask, SceneDraft::Item item) {
    item.fields.push_back({CameraMask, mask});
    return item;
}

class Cameras : public PlayerStage {
protected:
    /// The picture that stays, once no further frame is asked for.
    Picture settled() {
        // The first frame may ask for one more. A scene that still wants a redraw after the second
        // fails here, so endless redrawing does not go unnoticed.
        Picture picture = Picture::ofScene(1);
        if (director.needsRedraw()) picture = Picture::ofScene(1);
        EXPECT_FALSE(director.needsRedraw());
        return picture;
    }
};

TEST_F(Cameras, ShowWhatCarriesTheirFlagOnTheirScreenAboveTheSceneAndBelowTheOverlay) {
    const auto player = show(
        {.nodes = {camera("eye", kOrthographic), screenNamed("screen"),
                   seenBy(3, slab("both", {10, 10, 200, 20}, kRed)), seenBy(2, slab("hidden", {0, 40, 10, 10}, kBlue)),
                   slab("plain", {0, 0, 5, 5}, kGreen), slab("under", kScreen, kWhite)}});
    director.getOverlay().addChild(SceneDraft{.nodes = {slab("over", {250, 300, 5, 50}, kGreen)}}.load());

    const auto expectPicture = [this] {
        const Picture picture = settled();
        // The slab is drawn in full in the scene. On the screen it starts at 10 of 100, leaving
        // 90, and the overlay's strip hides 5 of those, hence 85.
        EXPECT_EQ(picture.count(kRed), 200 * 20 + 85 * 20) << "cut off at the screen's edge";
        EXPECT_EQ(picture.at(215, 315).rgb(), kRed);
        EXPECT_EQ(picture.count(kBlue), 100);
        EXPECT_EQ(picture.at(205, 345).rgb(), kBlue);
        // The plain slab's 25 appear once, as it lacks the camera's flag; the overlay strip adds 5
        // by 50.
        EXPECT_EQ(picture.count(kGreen), 25 + 250);
    };
    expectPicture();

    scene->addChild(player->copy());
    // Only the copy is left, so its camera must have found the copied screen.
    player->removeFromParent();
    expectPicture();
}

TEST_F(Cameras, APerspectiveOneLooksDownAtItsOwnPlaceAndIsSetUpAgainOnlyAfterAMove) {
    const auto player = show({.nodes = {camera("eye", kPerspective, "screen", {50, 50}), screenNamed("screen"),
                                        seenBy(2, slab("mark", {50, 50, 32, 32}, kRed))}});
    // From 115.66 away, 60 degrees span 133.55 points, which the screen shows on 50.
    EXPECT_EQ(settled().inkBounds(), Rect(250, 325, 12, 12));

    auto* eye = player->getNodeByName<JXACameraNode>("eye");
    // Neither this nor the new up vector shows in the next picture, since nothing has moved yet.
    player->getNodeDataByName("eye")->setAttribute(CameraEyeZ, JXAFloat(200));
    eye->settings().up = {1, 0, 0};
    EXPECT_EQ(settled().inkBounds(), Rect(250, 325, 12, 12));
    // The move brings in the waiting settings. From 200 away, 60 degrees span 230.9 points on a
    // height of 50, so 32 points shrink to 6.9 and fill 6 whole pixels. With up along x, the mark
    // lies left of and above the screen's centre at (150, 125).
    player->getNodeByName("screen")->setPosition(100, 100);
    EXPECT_EQ(settled().inkBounds(), Rect(144, 125, 6, 6));
    // The eye now looks at the mark's opposite corner, so the mark switches to the other side of
    // the centre.
    eye->setPosition(82, 82);
    EXPECT_EQ(settled().inkBounds(), Rect(150, 119, 6, 6));
    EXPECT_EQ(readBack(eye, CameraEyeZ)->floatValue(), 200);
}

TEST_F(Cameras, AScreenMayReachBeyondTheWindow) {
    show({.nodes = {camera("eye", kOrthographic), screenNamed("screen", {-40, -20, 100, 50}),
                    seenBy(2, slab("mark", {50, 30, 10, 10}, kRed))}});
    // The mark's place is counted from the screen's corner: 50 - 40 and 30 - 20 both give 10.
    EXPECT_EQ(settled().inkBounds(), Rect(10, 10, 10, 10));
    EXPECT_EQ(Picture::ofScene(2).count(kRed), 100 * 4);
}

TEST_F(Cameras, DrawNothingWithoutAScreenAndLeaveTheOthersAlone) {
    // The mark carries the flags of all four cameras, so only the missing screen and the unknown
    // kind 7 can keep it from being drawn by the last two.
    const auto player = show(
        {.nodes = {camera("a", kOrthographic), camera("b", kOrthographic, "second"),
                   camera("lost", kOrthographic, "nowhere"), camera("odd", 7), screenNamed("screen"),
                   screenNamed("second", {0, 0, 50, 50}), seenBy(2 | 4 | 8 | 16, slab("mark", {0, 0, 10, 10}, kRed))}});
    // 100 pixels each from a and b.
    EXPECT_EQ(settled().count(kRed), 200);
    player->getNodeByName("a")->removeFromParent();
    EXPECT_EQ(settled().inkBounds(), Rect(0, 0, 10, 10));
    player->getNodeDataByName("second")->removeFromParent();
    step();
    EXPECT_EQ(settled().count(kRed), 0);
}

TEST_F(Cameras, TakeTheFreeFlagsInOrderAndThenShareTheLast) {
    SceneDraft draft;
    for (int i = 0; i < 9; ++i) draft.nodes.push_back(camera(concat("eye", i), kPerspective));
    const auto player = draft.load();
    std::vector<int> flags;
    for (int i = 0; i < 9; ++i) {
        flags.push_back(player->getNodeByName<JXACameraNode>(concat("eye", i))->camera()->getCameraFlag());
    }
    // Eight flags run out after 256, so the ninth camera shares it.
    EXPECT_THAT(flags, ElementsAre(2, 4, 8, 16, 32, 64, 128, 256, 256));
    EXPECT_EQ(player->getCameraList().size(), 10u);
    player->getNodeDataByName("eye1")->removeFromParent();
    // The flag given up by eye1 is the next to be handed out, ahead of the shared last one.
    EXPECT_EQ(getUnUsedCameraFlag(player), 4);
}

using SwitchableTexture = PlayerStage;

TEST_F(SwitchableTexture, GoesFromDirectDrawingThroughOneFrameOfBothToItsTextureAndBack) {
    using Mode = JXARenderTexture::Mode;
    // A side of 0 gives no node at all, so callers must be ready for null.
    EXPECT_EQ(JXARenderTexture::create(0, 10), nullptr);
    const Ptr<JXARenderTexture> node = JXARenderTexture::create(20, 20);
    node->setPosition(100, 100);
    node->addChild(SceneDraft{.nodes = {slab("wide", {10, 0, 50, 10}, kRed)}}.load());
    // Direct drawing does not clip, so the slab shows its full 50. Through the 20 wide texture
    // only 10 are left, since the slab starts at 10.
    const Rect whole{110, 100, 50, 10};
    const auto textureIsFilled = [&] { return node->toImage().pixel(15, 15).rgb() == kRed; };

    scene->addChild(node);
    EXPECT_EQ(Picture::ofScene(1).inkBounds(), whole);
    EXPECT_FALSE(textureIsFilled());

    node->setUseFBO(false);
    node->setUseFBO(true);
    // Steps without drawing must not complete the switch, or an unfilled texture would be shown.
    step(3);
    EXPECT_EQ(node->mode(), Mode::Switching) << "it has not been drawn";
    EXPECT_TRUE(director.needsRedraw());
    // This frame still draws directly while it fills the texture, so nothing is missing on the way
    // over.
    EXPECT_EQ(Picture::ofScene(1).inkBounds(), whole);
    EXPECT_TRUE(textureIsFilled());

    step();
    EXPECT_EQ(node->mode(), Mode::ThroughTexture);
    EXPECT_TRUE(director.needsRedraw());
    EXPECT_EQ(Picture::ofScene(1).inkBounds(), Rect(110, 100, 10, 10));

    node->setUseFBO(false);
    // Going back takes effect in the next frame drawn, and the sprite is hidden by the step after
    // it.
    EXPECT_EQ(Picture::ofScene(1).inkBounds(), whole);
    step();
    EXPECT_FALSE(node->getSprite()->isVisible());
}

}  // namespace
}  // namespace quorrix::JXANIM
