/*
 * Walks through the box puzzle's screens, from the chapters to the level grid, and takes a named
 * picture of each. Every picture must keep within the limit of draw calls. The walk is one long
 * sequence in which each step starts from the screen that the last one left, and it is repeated
 * for several languages, screen sizes and video states.
 */
#include <gmock/gmock.h>

#include "games/levels/BoxPlaying.h"
#include "games/levels/box/DragBlockPSelectWindow.h"

namespace quorrix::test {
namespace {

class LongBoxLook : public testing::TestWithParam<Device> {
protected:
    void look(const Harness& game, const std::string& name) {
        EXPECT_LE(game.picture("box_" + name + "_" + GetParam().language).drawCalls(), kMostDrawCalls) << name;
    }
};

TEST_P(LongBoxLook, EveryScreenStaysWithinItsDrawCalls) {
    Harness game(Save().level(kBox, 112).guideUnseen(kBox), GetParam());
    game.open(kBox);
    game.wait(0.5f);
    look(game, "chapters");
    game.tap(Vec2(GetParam().screen.width / 2, GetParam().screen.height - 370));
    look(game, "levels");
    game.back();
    game.back();

    BoxPlayer guided(game, shippedBoxLevels(), 0);
    game.wait(1);
    look(game, "rules");
    game.tap("ok");
    look(game, "guide");
    guided.solve();
    game.wait(1);
    look(game, "next");
    game.tap("exit");

    BoxPlayer last(game, shippedBoxLevels(), 349);
    look(game, "start");
    // Some pieces lie on the board and piece 4 is held over it, so the picture shows placed,
    // waiting and carried pieces together.
    for (const int piece : {0, 2, 7}) last.drag(piece, last.solutionOf(piece));
    game.press(last.gripOf(4));
    game.move(last.fingerFor(4, {3, 5}));
    game.wait(1);
    look(game, "play");
    game.cancel();
    game.back();
    look(game, "pause");
    game.back();
    // Piece 4 is among these because the cancelled touch sent it back to the tray.
    for (const int piece : {1, 3, 4, 5, 6, 8}) last.drag(piece, last.solutionOf(piece));
    game.wait(1);
    look(game, "all");
    game.tap("restart");
    // Calls the handler itself, as the editor's button is hidden and a tap would not reach it.
    last->onTouchUp(nullptr, nullptr, nullptr, "btn_editor");
    look(game, "editor");
    last->closeWindow();

    DragBlockPSelectWindow* grid = DragBlockPSelectWindow::getInstance();
    grid->setLevelData(shippedBoxLevels(), kBox);
    grid->showWindow();
    game.step();
    look(game, "grid");
}

INSTANTIATE_TEST_SUITE_P(Devices, LongBoxLook,
                         testing::Values(Device{.language = "en", .screen = {375, 667}},
                                         Device{.language = "pt", .screen = {375, 812}, .videoReady = true},
                                         Device{.language = "zh-Hans", .screen = {500, 667}, .videoReady = true}));

}  // namespace
}  // namespace quorrix::test
