// Walks through every screen of the shell in each language and shape. The pictures land in the build folder.

#include <gtest/gtest.h>

#include "PlainGame.h"
#include "engine/base/Text.h"
#include "support/Harness.h"

namespace quorrix::test {
namespace {

// Each test runs once per Device listed at the end of the file, with the same save, so the
// pictures differ only by language and screen.
struct Look : testing::TestWithParam<Device> {
    void look(const std::string& name) {
        game.settle();
        // The language prefix keeps the devices from overwriting each other's pictures.
        const Picture picture = game.picture(concat(GetParam().language, '_', name));
        // The painted area must span the whole screen, so a background too small for one of the
        // shapes fails here.
        EXPECT_EQ(picture.inkBounds().size, GetParam().screen) << name << " leaves part of the screen bare";
        EXPECT_LE(picture.drawCalls(), kMostDrawCalls) << name;
    }
    void visit(const char* button, const std::string& name) {
        game.tap(button);
        look(name);
    }

    // The 40 gold are deliberately few: GameDialogs needs a player who cannot afford the revival.
    Harness game{Save()
                     .gold(40)
                     .progress("user_exp", 740)
                     .best(GameType::SixDragBlock, 3120)
                     .best(GameType::DragBlock, 4630)
                     .best(GameType::SixDragBlockMix, 860),
                 GetParam()};
};

TEST_P(Look, Menu) {
    game.wait(3);
    look("menu");
    // Dragging upwards from y 30 to 660 brings the lower end of the list into view.
    game.drag(Vec2(180, 30), {180, 660}, 10);
    game.wait(2);
    look("menu_end");
    for (const char* button : {"btn_gold", "btn_user_level", "btn_sort"}) {
        visit(button, button);
        game.back();
    }
    visit("setting", "settings");
    visit("btn_support", "contact");
    game.back();
    game.back();
    visit("btn_gift", "rewards");
    visit("btn_sign", "boxes");
    game.tap("anim_3");
    game.wait(1);
    look("box_open");
    game.tap("btn_reward");
    // Short enough to catch the coins on their way to the counter.
    game.wait(0.55f);
    look("coins");
}

TEST_P(Look, GameDialogs) {
    const auto screen = PlainGame::open(GameType::JigsawPuzzle);
    game.back();
    look("pause");
    game.back();
    PlainGame::open()->lose(4630);
    look("revive");
    // Too little gold turns this tap into a second dialog. Going back from it returns to the
    // revival dialog, whose exit leads to the final one.
    visit("relife", "short_of_gold");
    game.back();
    visit("exit", "game_over");
}

INSTANTIATE_TEST_SUITE_P(Devices, Look,
                         testing::Values(Device{.language = "en", .screen = {375, 667}, .videoReady = true},
                                         Device{.language = "pt", .screen = {375, 812}, .videoReady = true},
                                         Device{.language = "zh-Hans", .screen = {500, 667}, .videoReady = true}));

}  // namespace
}  // namespace quorrix::test
