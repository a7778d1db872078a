/*
 * Tests the box puzzle from the player's side: dragging, winning, the guide, hints, unsound level
 * files and the level editor. Most tests build a small level with levelFile, open it through
 * BoxPlayer, drag pieces by index and compare the board's top left corner with a drawing. In those
 * drawings a digit is a piece's colour, a dot a free cell and # a wall. The Harness supplies
 * touches, time, dialogs and the save, and has to be created before the BoxPlayer that uses it.
 */
#include <gmock/gmock.h>

#include "data/JsonConverter.h"
#include "data/UserDataManager.h"
#include "engine/nodes/Director.h"
#include "games/levels/BoxPlaying.h"
#include "games/levels/box/BoxLevel.h"
#include "ui/menu/MainWindow.h"
#include "ui/pickers/Chapters.h"

namespace quorrix::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// These are positions in kPieces, while the board shows colours, so the piece at index 0 appears
// as 1.
constexpr int kCorner = 0;
constexpr int kUpright = 1;
constexpr int kDot = 2;
// The list d is read in rows of w cells. The first piece, two wide with 1,1,1,0, is therefore 11
// above 1 and a gap, and the second is a column of two.
constexpr char kPieces[] = R"({"t":1,"w":2,"d":[1,1,1,0]}, {"t":2,"w":1,"d":[1,1]}, {"t":3,"w":1,"d":[1]})";

/// A file with the same level three times. Its map is drawn as the board's top left corner.
Ptr<Dictionary> levelFile(std::string_view drawing = "112 132", std::string_view pieces = kPieces) {
    // Everything outside the drawing stays wall, so a small drawing is a complete level. A space
    // in it starts the next row at column 0, and the digits give the solution by colour.
    std::vector<int> map(DBPMap::kSide * DBPMap::kSide, DBPMap::kWall);
    Cell cell;
    for (const char mark : drawing) {
        if (mark != ' ') map[cell.row * DBPMap::kSide + cell.column] = mark == '.' ? kEmptyCell : mark - '0';
        cell = mark == ' ' ? Cell{0, cell.row + 1} : cell + Cell{1, 0};
    }
    std::string values;
    for (const int value : map) values += concat(values.empty() ? "" : ",", value);
    const std::string level = fill(R"({"map":[%s],"blocks":[%s]})", values, pieces);
    return JsonConverter::dictionaryFrom(fill(R"({"levels":[%s,%s,%s]})", level, level, level));
}

// The index of the last level won, or -1 before the first win.
int progress() { return UserDataManager::getInstance()->getCurrentLevel(kBox); }

// Dragging

TEST(BoxGame, APieceStaysOnlyOnFreeCellsOfTheShape) {
    Harness game;
    BoxPlayer box(game, levelFile(), 1);
    box.drag(kCorner, {0, 0});
    EXPECT_EQ(box.corner(4, 2), "11.# 1..#");

    // Each place leaves one of the upright piece's two cells without room: (1, 0) is taken by the
    // corner, (2, 2) is wall and (2, -1) lies off the board.
    const std::pair<const char*, Cell> refused[] = {{"a piece", {1, 0}}, {"a wall", {2, 1}}, {"the edge", {2, -1}}};
    for (const auto& [obstacle, place] : refused) {
        box.drag(kUpright, place);
        EXPECT_TRUE(box.isInTray(kUpright)) << obstacle;
        EXPECT_EQ(box.corner(4, 2), "11.# 1..#") << obstacle;
    }

    // The free cell lies inside the placed piece's box.
    game.drag(box.pointOf({1, 1}), box.fingerFor(kCorner, {1, 0}));
    EXPECT_EQ(box.corner(4, 2), "11.# 1..#");
    // The new place overlaps the old one at (1, 0), so a lifted piece must not be blocked by its
    // own cells.
    box.drag(kCorner, {1, 0});
    EXPECT_EQ(box.corner(4, 2), ".11# .1.#");

    game.wait(1);
    game.picture();
    game.step(10);
    // Once all movement is over, a resting screen must stop asking for new frames.
    EXPECT_FALSE(Director::getInstance().needsRedraw());
}

TEST(BoxGame, ATouchBesideAWaitingPieceTakesIt) {
    Harness game;
    BoxPlayer box(game, levelFile(), 1);
    const auto takenAt = [&](Vec2 inPiece) {
        bool onBoard = false;
        return box->hitTestButton(box->getBlock(kDot).getNode()->convertToWorldSpace(inPiece), onBoard);
    };
    EXPECT_EQ(takenAt({26, -26}), kDot);
    EXPECT_EQ(takenAt({28, 0}), PuzzleScreen::kNoPiece);
}

TEST(BoxGame, AnInterruptedDragReturnsThePieceAndFreesTheFinger) {
    Harness game;
    BoxPlayer box(game, levelFile(), 1);
    // All of these strike while the first finger holds the corner over a place that would accept
    // it. A release that still counted would put the piece there instead of back in the tray.
    const std::function<void()> interruptions[] = {
        [&] { game.cancel(); },
        [&] { game.back(), game.release(), game.back(); },
        [&] { game.back(), game.release(), game.tap("sprite_1"), game.back(); },
    };
    for (const auto& interrupt : interruptions) {
        box.drag(kCorner, {0, 0});
        ASSERT_EQ(box.corner(3, 2), "11. 1..");
        game.press(box.gripOf(kCorner));
        game.move(box.fingerFor(kCorner, {1, 0}));
        // A second finger tries to take another piece while the first is still carrying one, and
        // must get nothing.
        game.press(box.gripOf(kDot), 1);
        game.release(1);
        interrupt();
        game.step(2);
        EXPECT_TRUE(box.isInTray(kCorner));
        EXPECT_TRUE(box.isInTray(kDot));
        EXPECT_EQ(box.corner(3, 2), "... ...");
    }
}

// Winning

TEST(BoxGame, AnyArrangementWinsAndOnlyTheFirstWinPays) {
    Harness game(Save().level(kBox, 0));
    BoxPlayer box(game, levelFile(), 1);
    box.drag(kUpright, {0, 0});
    box.drag(kCorner, {1, 0});
    box.drag(kDot, {2, 1});
    game.settle();
    // This differs from the level's own 112 132, but all cells are filled, and that is what wins.
    EXPECT_EQ(box.corner(3, 2), "211 213");
    ASSERT_EQ(game.dialog(), kNextLevelDialog);
    // Levels 0 and 1 of three are done, and two thirds is shown without its fraction.
    EXPECT_EQ(game.text("lab_percent"), "66%");
    EXPECT_FALSE(game.shows("btn_video"));
    game.wait(1);
    EXPECT_THAT(game.java().spotAds(), ElementsAre("ui_level_success"));

    game.tap("restart");
    EXPECT_EQ(game.text("anim_coins.lab_gold"), "110");
    // The second win of the same level must leave the gold at 110. The restart below makes sure
    // that the values come from storage.
    box.solve();
    game.tap("exit");
    game.restart();
    EXPECT_EQ(progress(), 1);
    EXPECT_EQ(game.gold(), 110);
    EXPECT_EQ(UserDataManager::getInstance()->getUserExp(), 100);
}

TEST(BoxGame, APauseJustAfterTheLastDropDoesNotLoseTheWin) {
    Harness game;
    BoxPlayer box(game, levelFile(), 1);
    box.drag(kCorner, {0, 0});
    box.drag(kUpright, {2, 0});
    // The drag is spelled out because BoxPlayer::drag ends with a frame, which could already
    // notice the win. Here the pause comes between the release and that frame.
    game.press(box.gripOf(kDot));
    game.move(box.fingerFor(kDot, {1, 1}));
    game.release();
    box->pauseGame();
    game.wait(1);
    EXPECT_EQ(progress(), -1);
    game.tap("back");
    EXPECT_EQ(game.dialog(), kNextLevelDialog);
}

TEST(BoxGame, EveryWayOutOfTheNextLevelDialogLeadsSomewhere) {
    const struct {
        int level;
        std::string_view button;
        /// Empty for the menu.
        std::string_view levelLabel;
    } cases[] = {{1, "btn_next", " 3"}, {2, "btn_next", ""}, {1, "restart", " 2"}, {1, "exit", ""}, {1, "", ""}};

    Harness game;
    // The label counts from 1, so the level after index 1 shows 3 and a restart of it shows 2.
    // After index 2, the last level, the next button leads to the menu.
    for (const auto& [level, button, levelLabel] : cases) {
        SCOPED_TRACE(concat(button, " after level ", level));
        game.java().forgetCalls();
        BoxPlayer box(game, levelFile(), level);
        box.solve();
        game.tap("btn_share");
        EXPECT_EQ(game.java().shares().size(), 1u);
        button.empty() ? game.back() : game.tap(button);
        EXPECT_EQ(game.dialog(), "");
        if (levelLabel.empty()) {
            EXPECT_TRUE(game.page<MainWindow>());
            EXPECT_THAT(game.java().firstArguments("umFinishLevel"), ElementsAre("level_blockmatch_puzzle"));
        } else {
            EXPECT_EQ(game.text("lab_level"), levelLabel);
            EXPECT_TRUE(box.isInTray(kCorner));
            box->closeWindow();
        }
    }
}

TEST(BoxGame, AWatchedVideoPaysTenGoldEvenWhenTheScreenIsGone) {
    // Level 1 counts as won already, so winning it again pays nothing, and each rise of ten gold
    // comes from a video.
    Harness game(Save().level(kBox, 2), {.videoReady = true});
    BoxPlayer box(game, levelFile(), 1);
    box.solve();
    game.tap("btn_video");
    // A video that finishes with -1 pays nothing and leaves the button in place for another try.
    game.finishVideo(-1);
    game.tap("btn_video");
    game.finishVideo(0);
    EXPECT_FALSE(game.shows("btn_video"));
    game.wait(3);
    game.tap("restart");
    EXPECT_EQ(game.text("anim_coins.lab_gold"), "110");

    box.solve();
    game.tap("btn_video");
    game.tap("exit");
    game.finishVideo(0);
    EXPECT_EQ(game.gold(), 120);
}

TEST(BoxGame, AFriendIsInvitedAtMostOnceInThreeSeconds) {
    Harness game;
    BoxPlayer box(game, levelFile(), 1);
    // The taps fall at 0, 1 and 3.1 seconds. The second comes too early, which leaves two shares.
    for (const float seconds : {1.f, 2.1f, 0.1f}) {
        game.tap("btn_invite_friend");
        game.picture();
        game.wait(seconds);
    }
    EXPECT_THAT(game.java().shares(), ElementsAre("Quorrix", "Quorrix"));
}

TEST(BoxGame, AReviveEmptiesTheThreeMiddleRows) {
    Harness game(Save(), {.videoReady = true});
    BoxPlayer box(game, levelFile(), 1);
    game.press(box.gripOf(kDot));
    box->endGame();
    game.release();
    game.tap("watch_video");
    game.finishVideo(0);
    game.wait(2);
    // Rows 3 to 5 are emptied, walls included, while the wall rows 2 and 6 around them stay.
    EXPECT_EQ(box.corner(2, 7), ".. .. ## .. .. .. ##");
    EXPECT_TRUE(isNear(game.picture().at(box.pointOf({0, 4})), {0x48, 0x50, 0x8c})) << "the cells show again";

    EXPECT_TRUE(box.isInTray(kDot));
    box.drag(kDot, {0, 0});
    EXPECT_EQ(box.corner(2, 1), "3.") << "the finger that was down when the game ended is forgotten";
}

TEST(BoxGame, ARandomPieceTakesItsSlotInAColourThatTheFirstThreeLack) {
    Harness game;
    BoxPlayer box(game, levelFile(), 1);
    for (int draw = 0; draw < 30; ++draw) {
        // The colours are noted before the draw, so the new piece must also differ from the one it
        // replaces.
        const std::vector<int> before{box->getBlock(0).type(), box->getBlock(1).type(), box->getBlock(2).type()};
        box->createRandomBlock(draw % 3);
        EXPECT_THAT(before, testing::Not(testing::Contains(box->getBlock(draw % 3).type())));
        EXPECT_EQ(box->getBlock(draw % 3).place(), DragBlockPWindow::kInTray);
    }
    box->createRandomBlock(3);
    EXPECT_EQ(box->getPieceCount(), 3);
}

TEST(BoxGame, ARocketShowsOverItsCellAndRemovesItself) {
    Harness game;
    BoxPlayer box(game, levelFile(), 1);
    box->showRocket({2, 1}, "1");
    EXPECT_LT(glm::distance(game.centerOf("beam"), box.pointOf({2, 1})), 1);
    EXPECT_TRUE(game.waitUntil([&] { return !game.find("beam"); }));
}

// The guide and the hint

TEST(BoxGame, TheGuideTakesOnlyItsPieceAtItsPlace) {
    Harness game;
    BoxPlayer box(game, levelFile(), 0);
    EXPECT_TRUE(game.shows("label_guide_tip"));
    for (const char* hidden : {"btn_tip", "btn_pause", "btn_invite_friend"}) EXPECT_FALSE(game.shows(hidden)) << hidden;

    // The corner would fit here and the upright piece's place is its right one, but the guide
    // wants the corner at (0, 0) first.
    box.drag(kCorner, {1, 0});
    box.drag(kUpright, {2, 0});
    EXPECT_EQ(box.corner(3, 2), "... ...");
    box.drag(kCorner, {0, 0});
    EXPECT_LT(glm::distance(game.centerOf("end"), (box.pointOf({2, 0}) + box.pointOf({2, 1})) / 2.f), 1);
    EXPECT_EQ(box->getBoard().getBoxNode({2, 1})->currentAnimation()->name(), "flare");

    game.tap("btn_skip");
    EXPECT_FALSE(game.shows("end"));
    EXPECT_TRUE(game.shows("btn_tip"));
    box.drag(kDot, {2, 1});
    EXPECT_EQ(box.corner(3, 2), "11. 1.3");
}

TEST(BoxGame, AHintReturnsMisplacedPiecesAndPlacesOneForItsPrice) {
    Harness game(Save().gold(49));
    BoxPlayer box(game, levelFile(), 1);
    box.drag(kUpright, {0, 0});
    box.drag(kDot, {1, 1});
    // The upright piece lies wrong and goes back, the dot lies right and stays, and the corner is
    // placed for 25 of the 49 gold.
    box.takeHint();
    EXPECT_EQ(box.corner(3, 2), "11. 13.");
    EXPECT_TRUE(box.isInTray(kUpright));
    EXPECT_EQ(game.text("anim_coins.lab_gold"), "24");

    box.drag(kDot, {2, 0});
    // The remaining 24 gold do not pay for a hint. The misplaced dot still goes back, but no piece
    // is placed and no gold is taken.
    box.takeHint();
    EXPECT_EQ(box.corner(3, 2), "11. 1..");
    EXPECT_EQ(game.dialog(), "dlg_gold.jxe");
    EXPECT_EQ(game.gold(), 24);
}

TEST(BoxGame, APieceWithoutASolutionCostsNoHintAndEndsTheGuide) {
    Harness game;
    // Colour 2 is missing from this map, so the upright piece has no known place although two free
    // cells would take it. The first hint places the dot for 25 gold, the second finds nothing to
    // place and is free, and the level can still be won by hand.
    BoxPlayer box(game, levelFile("11. 13."), 0);
    box.drag(kCorner, {0, 0});
    EXPECT_FALSE(box->isGuideOn());
    box.takeHint();
    box.takeHint();
    EXPECT_EQ(box.corner(3, 2), "11. 13.");
    EXPECT_EQ(game.gold(), 75);
    box.drag(kUpright, {2, 0});
    EXPECT_EQ(progress(), 0);
}

// The level file

TEST(BoxGame, UnsoundPiecesAreSkippedWithALogLineEach) {
    Harness game;
    constexpr char kBlocks[] = R"(7, {"w":1,"d":[1]}, {"t":1,"d":[1]}, {"t":1,"w":1}, {"t":1,"w":0,"d":[1]},
        {"t":10,"w":1,"d":[1]}, {"t":1,"w":2,"d":[0,0]}, {"t":4,"w":3,"d":[1,1,1,0,1,0]})";
    const size_t logged = game.log().size();
    BoxPlayer box(game, levelFile("444 .4.", kBlocks), 1);
    ASSERT_EQ(box->getPieceCount(), 1);
    // The seven bad entries are a bare number, three pieces that each lack a field, a width of 0,
    // a colour of 10 and a piece without cells. The file holds them three times, so seven lines
    // mean that only the opened level is reported.
    EXPECT_EQ(std::ranges::count(game.log().substr(logged), '\n'), 7) << game.log();
    box.solve();
    EXPECT_EQ(box.corner(3, 2), "444 .4.");

    const auto level = make<Dictionary>();
    level->set("map", make<Array>());
    // The 5s come after the 81 cells of the board, so reading the map must leave them out.
    for (int index = 0; index < 90; ++index) level->get<Array>("map")->append(make<Number>(index < 81 ? 0 : 5));
    EXPECT_EQ(cornerOfColor(BoxLevel::read(level, 0).map, 5, nullptr), kNowhere);
}

TEST(BoxGame, AMissingOrRefusedLevelGivesAnEmptyBoardThatIsNeverWon) {
    const struct {
        const char* broken;
        Ptr<Dictionary> levels;
        int level;
        /// Empty for no line.
        std::string_view logged;
    } files[] = {
        {"a file without levels", make<Dictionary>(), 0, ""},
        // Which of the two would a touch on a cell of colour 1 lift, and which would the guide show?
        {"two pieces of one colour",
         levelFile("111 131", R"({"t":1,"w":2,"d":[1,1,1,0]}, {"t":1,"w":1,"d":[1,1]}, {"t":3,"w":1,"d":[1]})"), 2,
         "box_puzzle.dat: refusing the level at index 2, as two of its pieces have colour 1"},
    };
    for (const auto& [broken, levels, level, logged] : files) {
        SCOPED_TRACE(broken);
        Harness game;
        const size_t before = game.log().size();
        BoxPlayer box(game, levels, level);
        const std::string log = game.log().substr(before);
        EXPECT_EQ(std::ranges::count(log, '\n'), logged.empty() ? 0 : 1) << log;
        EXPECT_THAT(log, HasSubstr(logged));

        EXPECT_EQ(box->getPieceCount(), 0);
        EXPECT_EQ(box.corner(3, 2), "... ...");
        EXPECT_FALSE(box->isGuideOn());
        box.takeHint();
        game.tap(box.pointOf({0, 0}));
        game.step();
        EXPECT_EQ(game.dialog(), "");
        EXPECT_EQ(game.gold(), 100);
        // Called directly, since such a board is never won. The percentage must come out as 0 even
        // for a file with no levels to divide by.
        box->showNextLevelDialog();
        EXPECT_EQ(game.text("lab_percent"), "0%");
    }
}

// The editor

class BoxEditor : public testing::Test {
protected:
    /// Its button is hidden from players.
    void openEditor() {
        game_.find("btn_editor")->setVisible(true);
        game_.tap("btn_editor");
    }

    void stroke(std::initializer_list<Cell> cells) {
        game_.press(box_.pointOf(*cells.begin()));
        for (const Cell cell : cells) game_.move(box_.pointOf(cell));
        game_.release();
    }

    // The order of these members matters: box_ is built from the other two, and members are
    // initialised in the order of their declaration.
    Harness game_;
    Ptr<Dictionary> file_ = levelFile();
    BoxPlayer box_{game_, file_, 0};
};

TEST_F(BoxEditor, AStrokeTogglesItsFirstCellAndSpreadsThatValue) {
    // The first cell decides the value for the whole stroke. The map brush turns a free cell to
    // wall and a wall or coloured cell to free; a colour brush paints a free or differently
    // coloured cell and frees one of its own colour. Colour strokes do not break walls, as (1, 0)
    // shows in the third row, but one that starts on a wall spreads wall, as in the last.
    const struct {
        const char* brush;
        std::initializer_list<Cell> cells;
        const char* board;
    } strokes[] = {
        {"btn_map", {{0, 0}, {1, 0}, {3, 0}}, "..2. 132#"}, {"btn_map", {{1, 0}, {2, 0}}, ".##. 132#"},
        {"btn_4", {{0, 0}, {1, 0}, {1, 1}}, "4##. 142#"},   {"btn_4", {{1, 1}, {2, 1}, {3, 1}}, "4##. 1..#"},
        {"btn_9", {{1, 0}, {0, 0}, {1, 1}}, "###. 1#.#"},
    };
    openEditor();
    EXPECT_FALSE(box_->isGuideOn());
    stroke({{0, 0}, {1, 0}});
    EXPECT_EQ(box_.corner(4, 2), "112# 132#") << "no brush is chosen yet";
    for (const auto& [brush, cells, board] : strokes) {
        game_.tap(brush);
        stroke(cells);
        EXPECT_EQ(box_.corner(4, 2), board);
    }

    game_.tap("btn_close");
    EXPECT_FALSE(game_.shows("anim_editor"));
    EXPECT_EQ(box_.corner(4, 2), "###. 1#.#");
    game_.tap("btn_pause");
    game_.tap("restart");
    // Restarting reads the level from the file again, which drops the strokes and empties the
    // board.
    EXPECT_EQ(box_.corner(4, 2), "...# ...#");
}

TEST_F(BoxEditor, APaintedLevelCanBePlayed) {
    game_.back();
    game_.tap("sprite_1");
    game_.find("btn_begin_edit")->setVisible(true);
    game_.tap("btn_begin_edit");
    ASSERT_EQ(box_->getLevelIndex(), 3);
    ASSERT_EQ(box_->getPieceCount(), 0);

    openEditor();
    game_.tap("btn_7");
    stroke({{1, 0}, {1, 1}, {0, 1}});
    game_.tap("btn_2");
    stroke({{2, 0}, {2, 1}});
    game_.tap("btn_map");
    stroke({{0, 0}});
    game_.tap("btn_test");
    // The pieces are derived from the painted colours and listed by colour, not in the order of
    // painting. The three 7s fill a two by two box except its first cell, hence 0,1,1,1, and the
    // wall painted at (0, 0) opens the map as -2.
    EXPECT_THAT(
        JsonConverter::strFrom(levelsOf(file_)->at<Dictionary>(3)),
        HasSubstr(R"({"blocks":[{"t":2,"w":1,"h":2,"d":[1,1]},{"t":7,"w":2,"h":2,"d":[0,1,1,1]}],"map":[-2,7,2,0,)"));

    EXPECT_EQ(box_.corner(3, 2), "#.. ...");
    box_.solve();
    EXPECT_EQ(box_.corner(3, 2), "#72 772");
    EXPECT_EQ(game_.dialog(), kNextLevelDialog);
}

}  // namespace
}  // namespace quorrix::test
