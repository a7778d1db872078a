/*
 * Tests the main menu: its scrolling list of game cards, the stars they earn and the dialogs that
 * open from it. Most tests tap nodes by name through the Harness and read back labels, positions,
 * files or platform calls. The star rules are checked on MainWindow::getStarNumber directly,
 * without a menu on screen. What should be stored is checked after a restart.
 */
#include <gmock/gmock.h>

#include "PlainGame.h"
#include "data/UserDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/nodes/Director.h"
#include "engine/text/Label.h"
#include "scene/widgets/scroll/JXAScrollView.h"
#include "support/Harness.h"
#include "support/Paths.h"
#include "ui/menu/MainWindow.h"

namespace quorrix::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

JXANIM::JXAScrollView& column(const Harness& game) {
    // The cast is to a reference, so a node of another type throws std::bad_cast instead of
    // yielding null.
    return dynamic_cast<JXANIM::JXAScrollView&>(*game.find("scrollview"));
}

// Tags count from 1 and indexes from 0: the last card, index 7, has tag 8.
const JXAnimNode* card(const Harness& game, int index) {
    return dynamic_cast<JXAnimNode*>(column(game).getContentNode()->getChildByTag(index + 1));
}

// Reads the flag of each star itself, whether or not its parents are visible.
int litStars(const JXAnimNode* row) {
    int lit = 0;
    for (const char* star : {"star_1", "star_2", "star_3"}) lit += findPart(row, star)->isVisible();
    return lit;
}

TEST(Menu, ListsTheEightGamesDownTheMiddle) {
    Harness game({}, {.screen = {500, 667}});
    std::vector<std::string> titles;
    for (int index = 0; index < 8; ++index) {
        titles.push_back(findPart<Label>(card(game, index), "lab_title")->getString());
        // The column is centred on the 500 wide screen. Each card sits 174 below the one before,
        // from 1382 down to 164 for index 7.
        EXPECT_EQ(card(game, index)->getPosition(), Vec2(250, 1382 - 174 * index));
    }
    EXPECT_THAT(titles, ElementsAre("Hex Blocks", "Square Blocks", "Hex Merge", "Tangram", "Box Puzzle",
                                    "Falling Blocks", "Number Merge", "Star Pop"));
}

TEST(Menu, DraggingACardScrollsAndOpensNothing) {
    Harness game;
    // The drag starts on a card, so it has to be taken as scrolling and not as a tap. Afterwards
    // the last card has risen above the bottom edge.
    game.drag(Vec2(180, 100), {180, 500}, 30);
    game.wait(3);
    EXPECT_TRUE(game.page<MainWindow>());
    EXPECT_GT(Harness::centerOf(findPart(card(game, 7), "card")).y, 0);
}

TEST(Menu, LeavesRoomForABanner) {
    const Harness game({}, {.screen = {375, 812}, .banner = true});
    EXPECT_FLOAT_EQ(column(game).convertToWorldSpace({0, 0}).y, 40);
}

TEST(Menu, ShowsNewRecordsOnReturnFromAGame) {
    Harness game;
    EXPECT_FALSE(findPart(card(game, 1), "lab_score")->isVisible());
    const auto screen = PlainGame::open();
    // The record changes while the menu is covered, so the card can only be right if the menu
    // refreshes on return.
    UserDataManager::getInstance()->setBestScore(GameType::DragBlock, 2001);
    screen->closeWindow();

    EXPECT_TRUE(findPart(card(game, 1), "lab_score")->isVisibleInTree());
    EXPECT_EQ(findPart<Label>(card(game, 1), "lab_score")->getString(), "2001");
    EXPECT_EQ(litStars(findNestedScene(card(game, 1), "stars")), 2);
    // The records dialog must agree with the card: 2001 points earn two stars in both places.
    game.tap("btn_sort");
    EXPECT_EQ(litStars(dynamic_cast<JXAnimNode*>(game.find("stars_5")->getChildren().front().get())), 2);
}

// A score equal to a threshold is not enough: 200 earns nothing and 201 one star, 3000 earns one
// and 3001 two. A result of -1 means no star, which CrashBlock gives even for 99999.
TEST(Menu, AScoreMustPassAThresholdToEarnItsStar) {
    const struct {
        GameType type;
        int score;
        int stars;
    } rows[] = {
        {GameType::SixDragBlock, 200, -1}, {GameType::SixDragBlock, 201, 1}, {GameType::SixDragBlock, 50001, 3},
        {GameType::Tetris, 3000, 1},       {GameType::Tetris, 3001, 2},      {GameType::CrashBlock, 99999, -1},
    };
    for (const auto& row : rows) EXPECT_EQ(MainWindow::getStarNumber(row.type, row.score), row.stars) << row.score;
}

TEST(Menu, ALevelGamesStarsFollowItsProgress) {
    const std::string folder = scratchFolder() + "/levels";
    ASSERT_TRUE(Files::write(folder + "/jigsaw_puzzle.dat", R"({"levels": [{}, {}, {}, {}]})"));
    ASSERT_TRUE(Files::write(folder + "/box_puzzle.dat", R"({"levels": []})"));
    // The scratch folder comes first, so its level files are found before any of the same name in
    // data.
    Files::instance().setSearchPaths({folder, "data"});
    const ScriptedHelper java;

    // With four levels each completed one earns a star, up to three. Progress of -1 earns none,
    // and 99 is far past the end but still gives 3.
    for (const auto& [completed, stars] : {std::pair{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {3, 3}, {99, 3}}) {
        UserDataManager::getInstance()->setCurrentLevel(GameType::JigsawPuzzle, completed);
        EXPECT_EQ(MainWindow::getStarNumber(GameType::JigsawPuzzle, 0), stars) << completed;
    }
    // A level list without entries must also yield a plain 0.
    EXPECT_EQ(MainWindow::getStarNumber(GameType::DragBlockPuzzle, 0), 0);
}

TEST(Menu, EveryDialogClosesByItsButtonAndByTheBackKey) {
    // Each row holds the taps that lead to a dialog, the dialog, its closing button and the dialog
    // that should lie beneath it. Every path is walked twice, once for each way of closing.
    const struct {
        std::vector<const char*> path;
        const char* dialog;
        const char* wayOut;
        const char* under;
    } rows[] = {
        {{"btn_gold"}, "dlg_gold.jxe", "back", ""},
        {{"btn_user_level"}, "dlg_user_level.jxe", "exit", ""},
        {{"btn_sort"}, "dlg_records.jxe", "exit", ""},
        {{"setting"}, "dlg_setting.jxe", "back", ""},
        {{"setting", "btn_support"}, "dlg_contact_us.jxe", "back", "dlg_setting.jxe"},
        {{"btn_gift"}, "dlg_daily_sign.jxe", "back", ""},
        {{"btn_gift", "btn_sign"}, "dlg_rewards.jxe", "back", "dlg_daily_sign.jxe"},
    };

    Harness game;
    for (const auto& row : rows) {
        for (const bool byKey : {false, true}) {
            for (const char* button : row.path) game.tap(button);
            ASSERT_EQ(game.dialog(), row.dialog);
            byKey ? game.back() : game.tap(row.wayOut);
            ASSERT_EQ(game.dialog(), row.under) << row.dialog;
            // Closes the dialog beneath as well, so that the next round starts from the bare menu.
            if (*row.under) game.back();
        }
    }
    // While a dialog is open the key is used up by it. Only a press on the bare menu is passed on
    // to the platform.
    EXPECT_EQ(game.java().count("onBackPressed"), 0);
    game.back();
    EXPECT_EQ(game.java().count("onBackPressed"), 1);
}

TEST(Menu, ComesToRest) {
    Harness game;
    game.wait(4);
    // Draws once, then checks that four more seconds ask for no new frame. The 8 seconds in all
    // matter: the gift box moves again by second 9, as the DailyGift tests show.
    game.picture();
    game.wait(4);
    EXPECT_FALSE(Director::getInstance().needsRedraw());
}

TEST(Settings, SwitchesAndTrackSurviveARestart) {
    Harness game(Save().progress("music_index", 4));
    game.tap("setting");
    // A change of track stays silent while music is off. Once it is on, a change plays the new
    // track, but only until the dialog closes.
    game.tap("btn_rotate_switch");
    EXPECT_FALSE(Audio::instance().isMusicPlaying());
    game.tap("music");
    game.tap("sound");
    game.tap("btn_rotate_switch");
    EXPECT_TRUE(Audio::instance().isMusicPlaying());
    game.tap("back");
    EXPECT_FALSE(Audio::instance().isMusicPlaying());

    game.restart();
    game.tap("setting");
    game.settle();
    EXPECT_EQ(game.find("rotate_switch")->getRotation(), 180);
    // A knob right of the middle means on, left of it off. Music and sound were each tapped once.
    EXPECT_GT(game.centerOf("anim_music.knob").x, game.centerOf("anim_music").x);
    EXPECT_LT(game.centerOf("anim_sound.knob").x, game.centerOf("anim_sound").x);
}

TEST(Settings, ContactCopiesTheNumberAndSavesAPicture) {
    Harness game;
    game.java().answerText("getClientVersion", "2.5");
    game.tap("setting");
    EXPECT_EQ(game.text("music_1"), "Version 2.5");
    game.tap("btn_support");
    game.tap("btn_download_qr");
    game.step(2);
    const auto saved = game.java().firstArguments("saveImgToPhoto");
    // Must stop the test on failure, since the next check reads the first element.
    ASSERT_THAT(saved, ElementsAre(EndsWith("/qrcode.png")));
    EXPECT_TRUE(Files::instance().exists(saved[0]));

    game.tap("btn_copy_qq");
    EXPECT_EQ(game.java().clipboard, game.text("lab_support_number"));
    game.back();
    EXPECT_EQ(game.dialog(), "dlg_contact_us.jxe") << "the key closed the message box only";
}

}  // namespace
}  // namespace quorrix::test
