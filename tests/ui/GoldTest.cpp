/*
 * Checks how gold reaches the balance, by way of the gold dialog's reward video and of the coins
 * that fly to the counter. The tests decide a video's outcome themselves with finishVideo, then
 * let time pass for the flight. The expected sums build on the 100 gold of a fresh save.
 */
#include "ui/Gold.h"

#include <gmock/gmock.h>

#include "data/GameUtils.h"
#include "engine/nodes/Director.h"
#include "scene/core/JXACreator.h"
#include "support/Harness.h"
#include "ui/SceneParts.h"

namespace quorrix::test {
namespace {

constexpr const char* kGoldDialog = "dlg_gold.jxe";

TEST(GoldDialog, PaysByTheVideosResult) {
    // Result 0 pays 15 and result 1 pays 5, and both close the dialog. Result -1 pays nothing and
    // leaves it open.
    const struct {
        int result;
        int gold;
        const char* dialog;
    } rows[] = {{0, 115, ""}, {1, 105, ""}, {-1, 100, kGoldDialog}};

    Harness game({}, {.videoReady = true});
    for (const auto& row : rows) {
        // A fresh save for each row, or the gold of earlier rows would add up.
        game.restart(Save());
        game.tap("btn_gold");
        EXPECT_TRUE(game.showsFrame("sprite", "adbutton.png"));
        game.tap("btn_advertise");
        game.finishVideo(row.result);
        game.wait(2);
        EXPECT_EQ(game.text("anim_coins.lab_gold"), toText(row.gold));
        EXPECT_EQ(game.dialog(), row.dialog);
    }
}

TEST(GoldDialog, WithoutAVideoItSaysSo) {
    Harness game;
    game.tap("btn_gold");
    EXPECT_TRUE(game.showsFrame("sprite", "adbutton2.png"));
    game.tap("btn_advertise");
    EXPECT_FALSE(game.java().isVideoPlaying());
    // The notice hangs on the director's overlay, not on the page, so it is looked up there.
    EXPECT_NE(Director::getInstance().getOverlay().getChildByName("notice"), nullptr);
    EXPECT_EQ(game.dialog(), kGoldDialog);
}

TEST(GoldDialog, CanStartTheVideoByItself) {
    Harness game({}, {.videoReady = true});
    int calls = 0;
    auto* scene = dynamic_cast<JXAnimNode*>(game.page()->getChildren().front().get());
    // The last argument starts the video without a tap on btn_advertise, so its result can follow
    // at once.
    GameUtils::showGoldDialog(
        game.page(), scene, [&] { ++calls; }, true);
    game.finishVideo(0);
    game.wait(2);
    EXPECT_EQ(calls, 1);
}

TEST(GoldDialog, PaysExactlyOnceHoweverTheFlightEnds) {
    // The comma keeps the steps of each story in order. The right balance is 115: a lost payment
    // would leave 100, a double one 130.
    const struct {
        const char* story;
        void (*play)(Harness&);
    } rows[] = {
        {"closed before the answer", [](Harness& game) { game.tap("back"), game.finishVideo(0); }},
        {"closed in mid-flight", [](Harness& game) { game.finishVideo(0), game.back(); }},
        {"sent to the background", [](Harness& game) { game.finishVideo(0), game.background(), game.foreground(); }},
        {"quit in mid-flight", [](Harness& game) { game.finishVideo(0), game.restart(); }},
    };

    Harness game({}, {.videoReady = true});
    for (const auto& row : rows) {
        game.restart(Save());
        game.tap("btn_gold");
        game.tap("btn_advertise");
        row.play(game);
        game.wait(3);
        EXPECT_EQ(game.gold(), 115) << row.story;
    }
}

TEST(FlyingGold, IsPaidEvenWhenItsEffectIsBroken) {
    Harness game;
    game.allowMissing("ctrl_gold_fly");
    *JXANIM::JXACreator::getInstance()->getDataFileContent("ctrl_gold_fly.jxe") = JXANIM::JXAData();
    // With its scene data emptied the effect cannot play, yet the 7 gold must be there without any
    // wait.
    payFlyingGold(game.page(), game.find("anim_coins"), 7);
    EXPECT_EQ(game.gold(), 107);
}

TEST(FlyingGold, AimsAtItsDestination) {
    Harness game;
    const Node* counter = game.find("anim_coins");
    const JXAnimNode* effect = GameUtils::showGoldFlying(game.find("setting"), game.find("anim_coins"), {}, 0);
    const Vec2 aim = Harness::centerOf(findPart(effect, "target_pos"));
    // Both points are compared in world space, which holds whatever parents the two nodes have.
    EXPECT_LT(glm::distance(aim, counter->convertToWorldSpace({0, 0})), 0.01f);
}

}  // namespace
}  // namespace quorrix::test
