/*
 * Plays the picture painting game by touch and compares its work image, gold, experience and saved
 * files. The fixture installs a small picture of six coloured pixels before each test; helpers
 * then tap pixels, read the work image back as text and watch a replay to its end. Some tests call
 * setLevelData() and then runGame() to switch pictures without the pickers. The last suite fills a
 * shipped picture on several devices and takes pictures of the screens.
 */
#include <gtest/gtest.h>

#include "PixelPlaying.h"
#include "data/UserDataManager.h"
#include "engine/base/Text.h"
#include "engine/display/EditBox.h"
#include "engine/files/Files.h"
#include "engine/nodes/Director.h"
#include "games/levels/pixels/FillPixelSelectWindow.h"
#include "ui/menu/LaunchTable.h"
#include "ui/menu/MainWindow.h"

namespace quorrix::test {
namespace {

using Replay = FillPixelWindow::Replay;
using Rows = std::vector<std::string>;

constexpr GameType kType = GameType::FillPixels;
constexpr char kNextLevelDialog[] = "dlg_next_level.jxe";
constexpr int kMostDrawCalls = 16;

// The index of the last completed picture, so 0 once the first is done.
int progress() { return UserDataManager::getInstance()->getCurrentLevel(kType); }

struct PixelGame : testing::Test {
    // The harness member exists before this body runs, so the game is up when the picture is
    // installed. Its rows land at columns 20 to 23, heights 25 and 24, counted from the bottom.
    PixelGame() { installPicture(0, drawPicture({"rrrr", "b..b"})); }

    FillPixelWindow& screen() { return *game.page<FillPixelWindow>(); }
    void tapPixel(Pixel pixel) { game.tap(pointOf(game, pixel)); }

    /// The small picture's place in the work image: '#' right, 'x' wrong, '?' marked.
    Rows work() {
        Rows rows(2);
        for (int i = 0; i < 8; ++i) {
            // The top byte of a work pixel, its alpha, holds the fill state. Place i = 5 is column
            // 21, height 24.
            const auto fill = static_cast<Fill>(screen().getPixel({20 + i % 4, 25 - i / 4}) >> 24);
            rows[i / 4] += fill == Fill::Right ? '#' : fill == Fill::Wrong ? 'x' : fill == Fill::Marked ? '?' : '.';
        }
        return rows;
    }

    // Goes colour by colour, because a pixel tapped under another colour becomes a wrong fill.
    void fillEverything() {
        chooseColor(game, 1);
        for (const int x : {20, 21, 22, 23}) tapPixel({x, 25});
        chooseColor(game, 2);
        for (const int x : {20, 23}) tapPixel({x, 24});
    }

    void watchReplay() {
        game.tap("btn_5");
        ASSERT_TRUE(game.waitUntil([&] { return game.dialog() == kNextLevelDialog; }));
    }

    /// The place in the visible rows of the list that shows this picture.
    static JXAnimNode* findItem(Node& node, int index) {
        auto* player = dynamic_cast<JXAnimNode*>(&node);
        const Node* background = findPart(player, "background");
        // Hidden places are found too, which lets a test ask whether one is visible.
        if (background && background->getTag() == index) return player;
        for (Node* child : node.getChildren()) {
            if (JXAnimNode* item = findItem(*child, index)) return item;
        }
        return nullptr;
    }
    JXAnimNode* item(int index) { return findItem(*game.page(), index); }
    void tapItem(int index) { game.tap(findPart(item(index), "background")); }

    // Goes through the first chapter, so the index has to lie in it.
    void openThroughThePickers(int index) {
        launchGame(kType);
        game.wait(1);
        tapItem(0);
        ASSERT_TRUE(game.page<FillPixelSelectWindow>());
        tapItem(index);
    }

    Harness game;
};

TEST_F(PixelGame, IsPaintedLeftReopenedFinishedAndReplayed) {
    openThroughThePickers(0);
    EXPECT_EQ(work(), (Rows{"????", "...."}));
    EXPECT_FALSE(game.shows("grids"));

    pinch(game, 6);
    EXPECT_NEAR(boardOf(game).getContentScale(), 6, 0.01);
    EXPECT_TRUE(game.shows("grids") && game.shows("text_texture_parent"));

    const Vec2 before = pointOf(game, {20, 25});
    game.drag(before, before + Vec2{40, 0});
    EXPECT_GE(pointOf(game, {20, 25}).x, before.x + 39);
    // Gives a board that glides on time to come to rest before positions are read again.
    game.wait(2);
    EXPECT_EQ(work(), (Rows{"????", "...."})) << "neither a pinch nor a pan paints";

    const Vec2 start = pointOf(game, {20, 25});
    game.press(start);
    // Held still for this long, the finger paints instead of panning, so the moves that follow
    // fill pixels.
    game.wait(0.2f);
    game.move(start + Vec2{6, 0});
    for (const int x : {21, 22}) game.move(pointOf(game, {x, 25}));
    game.release();
    EXPECT_EQ(work(), (Rows{"###?", "...."}));
    EXPECT_EQ(pointOf(game, {20, 25}), start) << "a held finger does not pan";

    game.tap("pause");
    game.tap("exit");
    ASSERT_TRUE(game.page<MainWindow>());
    openThroughThePickers(0);
    EXPECT_EQ(work(), (Rows{"###?", "...."}));

    // Marks belong to the chosen colour alone, so the red pixel still unfilled loses its mark.
    chooseColor(game, 2);
    EXPECT_EQ(work(), (Rows{"###.", "?..?"}));
    for (const int x : {23, 20}) tapPixel({x, 24});
    EXPECT_FALSE(game.shows("btn_5"));
    chooseColor(game, 1);
    tapPixel({23, 25});
    EXPECT_EQ(progress(), 0);
    EXPECT_EQ(UserDataManager::getInstance()->getUserExp(), 100);
    EXPECT_EQ(game.gold(), 130);
    EXPECT_EQ(screen().getCurrentColor(), kNoColor);
    EXPECT_EQ(game.dialog(), "");

    game.tap("btn_5");
    EXPECT_EQ(work(), (Rows{"#...", "...."}));
    game.step(4);  // The lifted finger filled its last pixel a second time.
    // The fill order is 20, 21, 22 and 22 again in the upper row, then 23 in the lower. The first
    // shows at once and four frames add one entry each.
    EXPECT_EQ(work(), (Rows{"###.", "...#"}));
    ASSERT_TRUE(game.waitUntil([&] { return game.dialog() == kNextLevelDialog; }));
    EXPECT_EQ(work(), (Rows{"####", "#..#"}));
    game.tap("btn_next");
    EXPECT_EQ(game.text("lab_level"), " 2");
    EXPECT_TRUE(game.shows("btn_erase"));
    EXPECT_FALSE(game.shows("btn_5"));
}

TEST_F(PixelGame, AWrongFillShowsUntilItIsTappedAgain) {
    openPicture(game, 0);
    // Red is the chosen colour from the start: it is wrong on the blue pixel and does nothing on
    // the empty {21, 24}.
    for (const Pixel pixel : {Pixel{20, 24}, {21, 24}, {20, 25}, {21, 25}}) tapPixel(pixel);
    EXPECT_EQ(work(), (Rows{"##??", "x..."}));
    tapPixel({20, 24});
    EXPECT_EQ(work(), (Rows{"##??", "...."}));
    EXPECT_EQ(game.java().count("shakeSelf"), 1);

    chooseColor(game, 2);
    // A right fill is not protected: another colour over it makes it wrong.
    tapPixel({20, 25});
    EXPECT_EQ(work(), (Rows{"x#..", "?..?"}));
    game.tap("btn_erase");
    tapPixel({20, 24});
    EXPECT_EQ(work(), (Rows{"x#..", "...."}));
}

TEST_F(PixelGame, AFingerLeftOverFromAPinchOrAPauseDoesNotPaint) {
    openPicture(game, 0);
    game.press(pointOf(game, {20, 25}), 0);
    game.press(pointOf(game, {40, 25}), 1);
    game.release(1);
    // The first finger stays down after the pinch for as long as a painting hold takes, and still
    // must not fill anything.
    game.wait(0.2f);
    game.move(pointOf(game, {22, 25}), 0);
    game.release(0);

    game.press(pointOf(game, {20, 25}));
    game.back();
    game.move(pointOf(game, {22, 25}));
    game.release();
    EXPECT_EQ(work(), (Rows{"????", "...."}));
}

TEST_F(PixelGame, AButtonOverTheBoardDoesNotPaint) {
    // 10000 bytes are 50 x 50 opaque white pixels of four bytes, so a touch that fell through a
    // button to the board would add a fill.
    installPicture(0, *Image::fromBytes(kPictureSize, std::vector<uint8_t>(10000, 255)));
    openPicture(game, 0);
    pinch(game, 30);
    EXPECT_EQ(boardOf(game).getContentScale(), 20);
    game.tap(game.centerOf("scrollview"));
    game.tap("pause");
    game.tap("back");
    screen().saveGame();
    EXPECT_EQ(WorkFiles(0).read().fillOrder.size(), 1u);
}

TEST_F(PixelGame, RestartEmptiesThePictureAndFinishingAgainPaysNothing) {
    openPicture(game, 0);
    fillEverything();
    game.tap("pause");
    game.tap("restart");
    EXPECT_EQ(work(), (Rows{"????", "...."}));
    EXPECT_TRUE(WorkFiles(0).read().fillOrder.empty());
    fillEverything();
    EXPECT_TRUE(game.shows("btn_5"));
    // Experience and gold are still those of the first finish: 100, and 30 over the 100 at the
    // start.
    EXPECT_EQ(UserDataManager::getInstance()->getUserExp(), 100);
    EXPECT_EQ(game.gold(), 130);
}

TEST_F(PixelGame, GoldComesOnlyWithANewPlayerLevel) {
    // At this much experience the 100 for a picture do not reach the next player level, so no gold
    // is paid.
    game.restart(Save().progress("user_exp", 1'000'001));
    installPicture(0, drawPicture({"rrrr", "b..b"}));
    openPicture(game, 0);
    fillEverything();
    EXPECT_EQ(progress(), 0);
    EXPECT_EQ(game.gold(), 100);
}

TEST_F(PixelGame, TheEditorsButtonsPassAPictureAndOpenOthers) {
    openPicture(game, 0);
    game.find("anim_editor")->setVisible(true);
    game.tap("btn_pass_level");
    ASSERT_TRUE(game.waitUntil([&] { return game.dialog() == kNextLevelDialog; }));
    EXPECT_EQ(progress(), 0);
    EXPECT_EQ(game.gold(), 100);
    game.tap("btn_next");

    // Typed numbers count from one: 4 leaves index 3 completed, while 3x is refused and changes
    // nothing.
    for (const auto& [number, completed] : {std::pair{"3x", 0}, {"4", 3}}) {
        game.find("anim_editor")->setVisible(true);
        game.tap("btn_openlevels");
        dynamic_cast<EditBox&>(*game.find("editbox")).setText(number);
        game.tap("ok");
        EXPECT_EQ(progress(), completed) << number;
    }
}

TEST_F(PixelGame, AGameEndedInMidReplayKeepsItsPicture) {
    openPicture(game, 0);
    fillEverything();
    game.tap("btn_5");
    // The replay begins by emptying the work image, so ending here would lose the picture if the
    // image were kept as it stands.
    screen().endGame();
    game.tap("restart");
    EXPECT_FALSE(screen().isPaused());
    EXPECT_EQ(work(), (Rows{"####", "#..#"}));
    watchReplay();
}

TEST_F(PixelGame, PausingAtAnyPointOfTheReplayKeepsTheWholePicture) {
    openPicture(game, 0);
    fillEverything();
    // Six fills are replayed at one a frame: 1 stops early, 5 near the last pixel, 30 after it but
    // before the closing dialog.
    for (const int frames : {1, 5, 30}) {
        game.tap("btn_5");
        game.step(frames);
        game.back();
        game.wait(2);
        ASSERT_EQ(game.dialog(), "dlg_game_pause.jxe") << frames;
        game.back();
        EXPECT_EQ(screen().getReplayState(), Replay::None);
        EXPECT_TRUE(game.shows("btn_5"));
        // Saving and loading again shows that no half replayed image reached the file.
        screen().saveGame();
        screen().runGame();
        EXPECT_EQ(work(), (Rows{"####", "#..#"})) << frames;
    }
}

TEST_F(PixelGame, AReplayWithoutItsFillOrderLosesNothing) {
    openPicture(game, 0);
    fillEverything();
    Files::remove(Files::instance().writablePath() + "fp_work_1.dat");
    screen().runGame();
    watchReplay();
    EXPECT_EQ(work(), (Rows{"####", "#..#"}));
    game.back();
    EXPECT_TRUE(game.page<MainWindow>()) << "the back key leaves no dead screen";
}

TEST_F(PixelGame, ARefusedPictureGetsNoneOfThePreviousWork) {
    // A height of 49 is refused, and index 98 has no file at all, as names count from one.
    installPicture(1, Image({50, 49}));
    game.allowMissing("fp_99.png");
    openPicture(game, 0);
    for (const int index : {1, 98}) {
        screen().setLevelData(0);
        screen().runGame();
        // Each round first completes picture 0, so there is work that could leak into the refused
        // one.
        fillEverything();
        screen().setLevelData(index);
        screen().runGame();
        EXPECT_FALSE(game.shows("btn_5"));
        fillEverything();
        screen().saveGame();
        EXPECT_FALSE(getTextureFromWorkData(WorkFiles(index).imageName())) << index;
        EXPECT_EQ(progress(), 0);
    }
}

TEST_F(PixelGame, OddPicturesCanBeFinished) {
    Image twoAlphas = drawPicture({"r"});
    // Image rows count from the top and pixels from the bottom, so (0, 0) here is {0, 49} below.
    // Alpha is part of the key, which makes these two reds different colours.
    twoAlphas.setPixel(0, 0, {255, 0, 0, 100});
    installPicture(0, twoAlphas);
    openPicture(game, 0);
    for (const Pixel pixel : {Pixel{20, 25}, {0, 49}}) tapPixel(pixel);
    EXPECT_TRUE(game.shows("btn_5"));

    const int last = screen().getLevelCount() - 1;
    // Without a coloured pixel there is nothing to fill, so the picture is finished as soon as it
    // runs.
    installPicture(last, drawPicture({}));
    screen().setLevelData(last);
    screen().runGame();
    watchReplay();
    game.tap("btn_next");
    EXPECT_TRUE(game.page<MainWindow>());
    // The first picture was filled but not replayed, and only one finish is reported.
    EXPECT_EQ(game.java().firstArguments("umFinishLevel"), Rows{"level_fillpixels"});
}

TEST_F(PixelGame, ThePauseDialogListsThePicturesOfTheChapter) {
    UserDataManager::getInstance()->setCurrentLevel(kType, 0);
    openPicture(game, 0);
    tapPixel({20, 25});
    game.tap("pause");
    game.tap("sprite_1");
    auto* list = game.page<FillPixelSelectWindow>();
    ASSERT_TRUE(list);
    EXPECT_EQ(game.text("lab_title"), "First Steps");
    EXPECT_EQ(list->getTableCellCount(nullptr), 10);
    EXPECT_TRUE(findPart(item(0), "work_sprite")->isVisible());
    EXPECT_FALSE(findPart(item(1), "work_sprite")->isVisible());

    // Picture 0 is completed, so 1 is open and 2 is not.
    tapItem(2);
    ASSERT_EQ(game.page(), list) << "a locked picture does not react";
    tapItem(1);
    EXPECT_EQ(screen().getLevelIndex(), 1);
}

TEST_F(PixelGame, TheListOffersOnlyPicturesThatExist) {
    // Progress is set high so that a refused tap means a missing picture, not a locked one.
    UserDataManager::getInstance()->setCurrentLevel(kType, 99);
    const int count = FillPixelWindow::detectLevelCount();
    std::vector<int> choices;
    FillPixelSelectWindow* list = FillPixelSelectWindow::getInstance();
    // Four places from count - 1 run to count + 2, which is the first in a row of three; count + 3
    // is hidden beside it.
    list->setLevelData(kType, "", count - 1, 4);
    list->setSelectedCallback([&](int choice) { choices.push_back(choice); });
    list->showWindow();
    game.step();

    EXPECT_TRUE(item(count + 2)->isVisible());
    EXPECT_FALSE(item(count + 3)->isVisible());
    EXPECT_FALSE(findPart(item(count), "sprite")->isVisible());
    tapItem(count);
    tapItem(count - 1);
    game.back();
    EXPECT_EQ(choices, (std::vector{count - 1, -1}));

    // Here -1 asks for the whole list: count / 3 rounded up, so 5 pictures would take 2 rows.
    list->setLevelData(kType, "", -1, -1);
    EXPECT_EQ(list->getTableCellCount(nullptr), (count + 2) / 3);
}

TEST_F(PixelGame, NumbersLieOnTheirPixelsAndTheLabelsAreReused) {
    installPicture(1, drawPicture({"r"}));
    openPicture(game, 0);
    screen().setLevelData(1);
    screen().runGame();
    screen().prepareLabels();
    // The six labels of the first picture remain, though this one needs a single number.
    EXPECT_EQ(game.find("label_parent")->getChildrenCount(), 6);
    EXPECT_EQ(game.find("text_texture_parent")->getChildrenCount(), 1);

    pinch(game, 8);
    const Picture picture = game.picture();
    const auto inkIn = [&](Pixel pixel) {
        int ink = 0;
        // Looks at a square of 50 by 50 around the pixel's middle and counts the dark dots.
        for (int i = 0; i < 50 * 50; ++i) ink += picture.at(pointOf(game, pixel) + Vec2(i % 50, i / 50) - 25.f).r < 100;
        return ink;
    };
    EXPECT_GT(inkIn({20, 25}), 100);
    EXPECT_EQ(inkIn({21, 25}), 0) << "the last picture's number is gone";
}

// The pictures land in the build folder.
struct PixelLook : testing::TestWithParam<Device> {
    void look(const std::string& name) {
        game.wait(1);
        const Picture picture = game.picture(concat("pixels_", GetParam().language, '_', name));
        EXPECT_LE(picture.drawCalls(), kMostDrawCalls) << name;
    }

    Harness game{Save().level(kType, 2).guideUnseen(kType), GetParam()};
};

TEST_P(PixelLook, EveryScreen) {
    FillPixelWindow& screen = openPicture(game, 2);
    game.wait(1.5f);
    ASSERT_EQ(game.dialog(), "dlg_guide_9.jxe");
    look("guide");
    game.tap("ok");
    look("start");

    const PixelPicture picture = *PixelPicture::load("fp_3.png");
    int number = 0;
    for (const auto& [key, color] : picture.colors()) {
        chooseColor(game, ++number);
        // Two colours are filled by now, so the zoomed view shows both filled and open pixels.
        if (number == 3) {
            pinch(game, 3);
            look("zoomed");
            game.step();
            EXPECT_FALSE(Director::getInstance().needsRedraw());
            game.tap("pause");
            game.tap("sprite_1");
            look("list");
            game.back();
        }
        for (const Pixel pixel : color.pixels) screen.setPixelWrapper(pixel);
    }
    look("finished");
    game.tap("btn_5");
    game.wait(6);
    look("replay");
}

INSTANTIATE_TEST_SUITE_P(Devices, PixelLook,
                         testing::Values(Device{}, Device{.language = "pt", .screen = {375, 812}, .banner = true},
                                         Device{.language = "zh-Hans", .screen = {500, 667}}));

}  // namespace
}  // namespace quorrix::test
