/*
 * Tests what the gift button leads to: the daily box of gold and the rewards for sharing and
 * rating. Most tests walk the same path through the sign-in dialog, then compare the balance with
 * the 100 gold of a fresh save. Calendar days pass only through skipDays, while restart checks
 * that a claim is remembered.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/base/Text.h"
#include "engine/nodes/Director.h"
#include "support/Harness.h"

namespace quorrix::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr const char* kSignIn = "dlg_daily_sign.jxe";
constexpr const char* kBoxes = "dlg_rewards.jxe";

/// From the menu to an open box; returns the gold in it.
int openABox(Harness& game) {
    game.tap("btn_gift");
    game.tap("btn_sign");
    EXPECT_EQ(game.dialog(), kBoxes);
    game.tap("anim_1");
    game.wait(1);
    // The label begins with the amount, and the tests compare the balance with this number because
    // the content varies.
    return leadingInt(game.text("anim_1.label"));
}

TEST(DailyGift, LetsTheMenuRestBetweenItsWiggles) {
    Harness game;
    game.wait(3);
    game.picture();
    // At second 7 the menu is still at rest, and by second 9 the gift box has asked for a new
    // frame.
    game.wait(4);
    EXPECT_FALSE(Director::getInstance().needsRedraw());
    game.wait(2);
    EXPECT_TRUE(Director::getInstance().needsRedraw());
}

TEST(DailyGift, IsPaidOnceADay) {
    Harness game;
    EXPECT_TRUE(game.shows("anim_giftbox.badge"));
    const int first = openABox(game);
    EXPECT_EQ(game.text("info_2"), concat("You found ", first, " gold!"));
    game.tap("btn_reward");
    game.wait(2);
    EXPECT_EQ(game.dialog(), kSignIn);
    EXPECT_EQ(game.gold(), 100 + first);
    EXPECT_TRUE(game.showsFrame("sprite", "icon_signgray.png"));
    EXPECT_FALSE(game.shows("anim_giftbox.badge"));

    game.restart();
    game.tap("btn_gift");
    // Today's box is already taken, so the tap opens nothing and the sign-in dialog stays on top.
    game.tap("btn_sign");
    EXPECT_EQ(game.dialog(), kSignIn);
    game.back();

    game.skipDays(1);
    const int second = openABox(game);
    game.tap("btn_reward");
    // Checked without a wait: the balance must include the reward as soon as the button is tapped.
    EXPECT_EQ(game.gold(), 100 + first + second);
}

TEST(DailyGift, HoldsThirtyFortyOrFifty) {
    Harness game;
    std::set<int> amounts;
    for (int day = 0; day < 12; ++day) {
        amounts.insert(openABox(game));
        // The first press leaves the boxes, the second the sign-in dialog. The day must then
        // change, or the next box would not open.
        game.back();
        game.back();
        game.skipDays(1);
    }
    // A set is sorted and free of duplicates, so twelve days must have brought each amount at
    // least once and no other.
    EXPECT_THAT(amounts, ElementsAre(30, 40, 50));
}

TEST(DailyGift, CannotBeDrawnAgainWhileItsCoinsFly) {
    Harness game;
    const int reward = openABox(game);
    // One box is already open, so neither another box nor a repeated tap on the button may add to
    // the reward.
    game.tap("anim_3");
    for (const char* button : {"btn_reward", "anim_3", "btn_reward"}) game.tap(button);
    game.wait(3);
    EXPECT_EQ(game.gold(), 100 + reward);
}

TEST(DailyGift, TwoFingersOpenOneDialog) {
    Harness game;
    game.tap("btn_gift");
    // Both fingers are down before either lifts. Had two dialogs opened, the single press of the
    // back key below would uncover the second one.
    for (const int finger : {0, 1}) game.press(game.centerOf("btn_sign"), finger);
    for (const int finger : {0, 1}) game.release(finger);
    ASSERT_EQ(game.dialog(), kBoxes);
    game.back();
    EXPECT_EQ(game.dialog(), kSignIn);
}

TEST(DailyGift, LeavingWithABoxOpenCollectsIt) {
    Harness game;
    const int reward = openABox(game);
    game.back();
    EXPECT_EQ(game.gold(), 100 + reward);
    game.tap("btn_sign");
    EXPECT_EQ(game.dialog(), kSignIn);
}

TEST(Rewards, SharingPaysOnceADay) {
    Harness game;
    game.tap("btn_gift");
    game.tap("btn_share");
    game.tap("btn_share");
    // Two taps on one day pay 12 once. The next day adds another 12, and three taps make only two
    // shares.
    EXPECT_EQ(game.gold(), 112);
    EXPECT_TRUE(game.showsFrame("sprite_2", "sharegray.png"));

    game.skipDays(1);
    game.tap("btn_share");
    EXPECT_EQ(game.gold(), 124);
    EXPECT_THAT(game.java().shares(), SizeIs(2));
}

TEST(Rewards, RatingPaysOnceEvenIfTheDialogClosesFirst) {
    Harness game;
    game.tap("btn_gift");
    EXPECT_TRUE(game.showsFrame("sprite_3", "score.png"));
    game.tap("btn_praise");
    game.tap("btn_praise");
    // Closes the dialog right after the taps. The 20 gold must still reach the menu's counter, and
    // only once.
    game.back();
    EXPECT_EQ(game.text("anim_coins.lab_gold"), "120");

    game.restart();
    game.tap("btn_gift");
    EXPECT_TRUE(game.showsFrame("sprite_3", "scoregray.png"));
    game.tap("btn_praise");
    game.wait(2);
    EXPECT_EQ(game.gold(), 120);
}

}  // namespace
}  // namespace quorrix::test
