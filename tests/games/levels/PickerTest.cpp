/*
 * Opens the chapter and level pickers, taps and scrolls them, and checks which places are locked,
 * current or finished. Places are found by walking the visible nodes for a tag that holds an
 * index, then read or tapped through small helpers. Some tests play shipped levels; others hand a
 * picker a file of empty levels to choose the count freely. The last tests share a fixture for a
 * long grid that reports choices through a callback.
 */
#include <gmock/gmock.h>

#include "engine/text/Label.h"
#include "games/levels/BoxPlaying.h"
#include "games/levels/box/DragBlockPSelectWindow.h"
#include "scene/core/animation/JXADataSkin.h"
#include "ui/menu/MainWindow.h"
#include "ui/pickers/FillSelectRankWindow.h"
#include "ui/pickers/LevelSelectWindow.h"

namespace quorrix::test {
namespace {

using testing::ElementsAre;

// Levels without content are enough here, since the pickers are only shown and never start one of
// them.
Ptr<Dictionary> fileOfEmptyLevels(int count) {
    const auto levels = make<Array>();
    for (int level = 0; level < count; ++level) levels->append(make<Dictionary>());
    const auto file = make<Dictionary>();
    file->set("levels", levels);
    return file;
}

/// The scene in view whose node `face` carries that index, or null.
JXAnimNode* itemOf(Node& root, std::string_view face, int index) {
    // A hidden node hides its whole branch, so a place kept under an old index is not found.
    if (!root.isVisible()) return nullptr;
    auto* scene = dynamic_cast<JXAnimNode*>(&root);
    if (const Node* node = findPart(scene, face); node && node->getTag() == index) return scene;
    for (Node* child : root.getChildren()) {
        if (JXAnimNode* item = itemOf(*child, face, index)) return item;
    }
    return nullptr;
}

JXAnimNode* chapter(Harness& game, int index) { return itemOf(*game.page(), "background", index); }
// Indices count through the whole file: the first level of the second chapter is 50, though its
// label reads 1.
JXAnimNode* level(Harness& game, int index) { return itemOf(*game.page(), "sprite_1", index); }
// Takes null, so an item that is missing shows up as a failed comparison; the two helpers below
// need one in view.
std::string skinOf(const JXAnimNode* item) { return item ? item->currentSkin()->name() : "out of view"; }
std::string labelOf(const JXAnimNode* item, std::string_view name) { return findPart<Label>(item, name)->getString(); }
void tapItem(Harness& game, const JXAnimNode* item) { game.tap(item->convertToWorldSpace({0, 0})); }

TEST(Pickers, TheFiftiethLevelOpensTheSecondChapter) {
    // Progress 48 means that levels 0 to 48 are completed, which is the 49 of "49/50" and keeps
    // the second chapter shut.
    Harness game(Save().level(kBox, 48));
    game.open(kBox);
    EXPECT_EQ(game.text("lab_title"), "Box Puzzle");
    EXPECT_EQ(labelOf(chapter(game, 0), "lab_1"), "49/50");
    tapItem(game, chapter(game, 1));
    ASSERT_TRUE(game.page<FillSelectRankWindow>());

    tapItem(game, chapter(game, 0));
    ASSERT_EQ(skinOf(level(game, 49)), "yellow_new");
    tapItem(game, level(game, 49));
    BoxPlayer(game).solve();
    game.settle();
    EXPECT_TRUE(game.shows("pause_3"));
    EXPECT_EQ(game.text("pause_3"), "First Steps complete!");
    EXPECT_EQ(game.text("lab_percent"), "14%");
    game.tap("exit");
    ASSERT_TRUE(game.page<MainWindow>());

    game.restart();
    EXPECT_EQ(game.gold(), 110);
    game.open(kBox);
    EXPECT_EQ(skinOf(chapter(game, 0)), "finished");
    EXPECT_EQ(labelOf(chapter(game, 1), "lab_1"), "0/50");
    tapItem(game, chapter(game, 1));
    EXPECT_EQ(game.text("lab_title"), "Apprentice");
    EXPECT_EQ(labelOf(level(game, 50), "label"), "1");
    // Level 51 is still locked; had it opened, the title would read 52.
    tapItem(game, level(game, 51));
    tapItem(game, level(game, 50));
    EXPECT_EQ(game.text("lab_level"), " 51");
}

TEST(Pickers, ACoveredPageIgnoresTheFingerThatWasStillOnIt) {
    Harness game;
    game.open(kBox);
    // Finger 1 stays on the back button while another opens a chapter. If its release still worked
    // that button, the covered page would close too and back() would end elsewhere.
    game.press(game.centerOf("btn_back"), 1);
    tapItem(game, chapter(game, 0));
    game.release(1);
    game.step();
    game.back();
    EXPECT_TRUE(game.page<FillSelectRankWindow>());
}

TEST(Pickers, TheBackKeyAndButtonLeaveOnePageAtATime) {
    Harness game;
    const std::function<void()> waysBack[] = {[&] { game.back(); }, [&] { game.tap("btn_back"); }};
    for (const auto& goBack : waysBack) {
        game.open(kBox);
        tapItem(game, chapter(game, 0));
        goBack();
        EXPECT_TRUE(game.page<FillSelectRankWindow>());
        goBack();
        EXPECT_TRUE(game.page<MainWindow>());
        EXPECT_EQ(game.dialog(), "");
    }
}

TEST(Pickers, ThePauseDialogListsTheOpenLevelsChapter) {
    Harness game(Save().level(kBox, 160));
    // Index 105 lies in the third chapter, 100 to 149, while the progress of 160 is in the fourth.
    BoxPlayer box(game, shippedBoxLevels(), 105);
    game.tap("btn_pause");
    game.tap("sprite_1");
    EXPECT_EQ(game.text("lab_title"), "Sharp Eye");
    game.back();
    EXPECT_EQ(game.dialog(), "");
    EXPECT_EQ(game.text("lab_level"), " 106");

    game.tap("btn_pause");
    game.tap("sprite_1");
    tapItem(game, level(game, 112));
    EXPECT_EQ(game.text("lab_level"), " 113");
    box.solve();
    EXPECT_EQ(game.dialog(), kNextLevelDialog);
}

TEST(Pickers, AChapterIsOpenWhenItHasLevelsAndThePlayerHasReachedIt) {
    // With 50 levels and progress 49 the second chapter is reached but has no level; one more
    // level in the file opens it.
    const struct {
        int levels, progress;
        const char* skins;
    } cases[] = {{0, -1, "locked locked"},
                 {1, -1, "current locked"},
                 {50, 49, "finished locked"},
                 {51, 49, "finished current"},
                 {350, 349, "finished finished"}};
    Harness game;
    for (const auto& [levels, progress, skins] : cases) {
        game.restart(Save().level(kBox, progress));
        FillSelectRankWindow* picker = FillSelectRankWindow::getInstance();
        picker->setLevelData(kBox, fileOfEmptyLevels(levels));
        picker->showWindow();
        EXPECT_EQ(concat(skinOf(chapter(game, 0)), ' ', skinOf(chapter(game, 1))), skins) << levels;
    }
    EXPECT_EQ(FillSelectRankWindow::getTitleOfRank(7), "");
}

TEST(Pickers, TheLevelPickerScrollsToTheNextLevelAndLocksWhatTheFileLacks) {
    // Rows hold five levels and are 79 high, and one row stays above the next level. Progress 62
    // makes 63 next, in row 13 / 5 = 2, so the list scrolls by 79. For 98 it stops at 183, short
    // of eight rows, and 120 is past the chapter, so it stays at the top.
    const struct {
        int progress;
        float scrolled;
    } cases[] = {{-1, 0}, {53, 0}, {62, 79}, {98, 183}, {120, 0}};
    Harness game(Save(), {.screen = {500, 667}});
    for (const auto [progress, scrolled] : cases) {
        game.restart(Save().level(kBox, progress));
        LevelSelectWindow* picker = LevelSelectWindow::getInstance();
        picker->setLevelData(kBox, "", fileOfEmptyLevels(72), 50, 50);
        picker->showWindow();
        game.wait(0.5f);
        EXPECT_FLOAT_EQ(picker->getTableView()->getContainer()->getPositionY(), scrolled) << progress;
        EXPECT_EQ(skinOf(level(game, 71)), progress > 71 ? "yellow" : "gray");
        EXPECT_EQ(skinOf(level(game, 72)), "locked");
        EXPECT_FLOAT_EQ(level(game, 72)->convertToWorldSpace({0, 0}).x, 250) << "the middle of its row";
    }
}

TEST(Pickers, ADragScrollsAndChoosesNothing) {
    Harness game(Save().level(kBox, 349));
    game.open(kBox);
    game.drag(Vec2(187, 100), Vec2(187, 500), 20);
    game.wait(2);
    ASSERT_TRUE(game.page<FillSelectRankWindow>());
    tapItem(game, chapter(game, 6));
    EXPECT_EQ(game.text("lab_title"), "Legend");
}

// The long grid

class LevelGrid : public testing::Test {
protected:
    void open(int levels) {
        grid_ = DragBlockPSelectWindow::getInstance();
        grid_->setLevelData(fileOfEmptyLevels(levels), kBox);
        grid_->setSelectedCallback([this](int choice) { choices_.push_back(choice); });
        grid_->showWindow();
        game_.step();
    }

    JXANIM::JXAScrollView* view() { return findPart<JXANIM::JXAScrollView>(grid_->getScene(), "scrollview"); }
    // Leaves one row above the wanted one. The height of the titles is not counted, so the row
    // lies lower by 51 for each title above it.
    void scrollToLevel(int index) { view()->setContainerPosition({0, index / 5 * 79 - 79}); }
    Node* title(int block) { return view()->getContentNode()->getChildByTag(-100)->getChildByTag(-10 - block); }

    Harness game_{Save().level(kBox, 27), {.banner = true}};
    DragBlockPSelectWindow* grid_ = nullptr;
    std::vector<int> choices_;
};

TEST_F(LevelGrid, ReportsOnlyLevelsThatCanBePlayedAndNeverClosesItself) {
    open(30);
    EXPECT_FLOAT_EQ(view()->getContentSize().height, 601 - 30) << "over the banner";
    // 27 is completed and 28 comes next; 29 is locked and 30 is not in the file, so neither
    // reports. The two ways back report -1 each.
    for (const int index : {27, 28, 29, 30}) tapItem(game_, grid_->getButton(index));
    game_.back();
    game_.tap("btn_back");
    EXPECT_THAT(choices_, ElementsAre(27, 28, -1, -1));
    EXPECT_EQ(game_.page(), grid_);

    scrollToLevel(499);
    // The grid has places up to index 499 even for a file of 30 levels.
    EXPECT_EQ(skinOf(grid_->getButton(499)), "locked");
    EXPECT_FALSE(grid_->getButton(500));
    EXPECT_FALSE(level(game_, 28)) << "a button out of use stays in view";
}

TEST_F(LevelGrid, HasATitleOverEachOfTheFirstFiveHundreds) {
    open(700);
    scrollToLevel(100);
    // Levels 95 and 100 are in neighbouring rows, 79 apart, and the title between them adds 51.
    EXPECT_FLOAT_EQ(grid_->getButton(95)->getPositionY() - grid_->getButton(100)->getPositionY(), 79 + 51);
    EXPECT_EQ(dynamic_cast<Label&>(*title(1)).getString(), "Apprentice");
    scrollToLevel(500);
    EXPECT_TRUE(grid_->getButton(500));
    EXPECT_FALSE(title(5));
}

}  // namespace
}  // namespace quorrix::test
