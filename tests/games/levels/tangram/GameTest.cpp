/*
 * Plays small levels with simulated fingers and checks placing, winning, the guide, hints and the
 * loading of blocks. Most of the tests share three bars whose widths add up to the board's ten
 * cells. Grid positions are offsets from a piece's own solution, not places on the board: bar 1 at
 * {5, 0} covers 7 to 10. The result is read as one letter a piece, B on the board and t in the
 * tray.
 */
#include <gmock/gmock.h>

#include "TangramPlayer.h"
#include "data/UserDataManager.h"
#include "engine/base/Text.h"
#include "engine/text/Label.h"

namespace quorrix::test {
namespace {

using testing::HasSubstr;

/// Three upright bars, 2, 3 and 5 wide, from left to right.
constexpr char kBars[] = R"({"t": 1, "d": [0,0, 2,0, 2,10, 0,10]},
                            {"t": 2, "d": [2,0, 5,0, 5,10, 2,10]},
                            {"t": 3, "d": [5,0, 10,0, 10,10, 5,10]})";

// Searches depth first and returns the first visible label with exactly this text, or null. Hidden
// labels are passed over, but their children are still searched.
const Label* findLabel(const Node& root, const std::string& text) {
    const auto* label = dynamic_cast<const Label*>(&root);
    if (label && label->getString() == text && label->isVisibleInTree()) return label;
    for (const Node* child : root.getChildren()) {
        if (const Label* found = findLabel(*child, text)) return found;
    }
    return nullptr;
}

void tapLabel(Harness& game, const std::string& text) {
    game.wait(1);
    const Label* label = findLabel(*game.page(), text);
    // A failed assertion leaves only this function; the calling test runs on.
    ASSERT_TRUE(label) << text;
    game.tap(label);
}

// Bar 1 holds columns 2 to 5, and bar 0 is 2 wide. At 8 it ends on the edge at 10, at 9 it would
// reach 11; at 5 it touches bar 1, at 4 it covers one of its columns. Each drop starts from where
// the last one left the bar.
TEST(Tangram, ADropStaysOnlyOnTheBoardAndBesideTheOthers) {
    const struct {
        const char* name;
        Vec2 gridPosition;
        const char* places;
    } drops[] = {
        {"on the right edge", {8, 0}, "BBt"},  {"beyond it", {9, 0}, "tBt"},
        {"beyond the top", {0, 1}, "tBt"},     {"sharing an edge", {5, 0}, "BBt"},
        {"overlapping a cell", {4, 0}, "tBt"}, {"nearer to a free place", {4.6f, 0.4f}, "BBt"},
    };
    TangramPlayer game;
    game.openLevel(kBars);
    game.put(1);
    const Vec2 inTray = game.gripOf(0);
    for (const auto& [name, gridPosition, places] : drops) {
        game.put(0, gridPosition);
        EXPECT_EQ(game.places(), places) << name;
        EXPECT_EQ(game.gripOf(0) == inTray, places[0] == 't') << name;
    }
    // Depends on the last drop of the table: (4.6, 0.4) snaps to (5, 0), five cells of 24 units.
    EXPECT_EQ(game.piece(0).getNode()->getPosition(), Vec2(5 * 24, 0));
}

TEST(Tangram, AnyArrangementWinsAndOnlyTheFirstWinPays) {
    TangramPlayer game(Save().gold(0));
    game.openLevel(kBars);
    for (int round = 0; round < 2; ++round) {
        // The bars now stand in the order 2, 0, 1, at 0 to 5, 5 to 7 and 7 to 10, which is not the
        // solution but fills the board.
        game.put(2, {-5, 0});
        game.put(0, {5, 0});
        EXPECT_FALSE(game.hasWon());
        game.put(1, {5, 0});
        ASSERT_TRUE(game.hasWon());
        // Still 10 gold and 100 experience after the second round, as the level was already won.
        EXPECT_EQ(game.gold(), 10);
        EXPECT_EQ(UserDataManager::getInstance()->getUserExp(), 100);
        game.tap("restart");
        EXPECT_EQ(game.places(), "ttt");
    }
}

TEST(Tangram, ThePickersLeadIntoTheSecondChapter) {
    // Index 48 is the last completed level, so index 49, shown as 50, is open and ends the first
    // chapter.
    TangramPlayer game(Save().level(kTangram, 48));
    game.open(kTangram);
    tapLabel(game, "First Steps");
    tapLabel(game, "50");
    ASSERT_EQ(game.screen().getLevelIndex(), 49);
    game.solve();
    EXPECT_EQ(game.text("pause_3"), "First Steps complete!");
    game.tap("exit");

    game.open(kTangram);
    tapLabel(game, "Apprentice");
    tapLabel(game, "1");
    // The picker counts from 1 within the chapter, the title through all chapters.
    EXPECT_EQ(game.text("title_1"), " 51");
    EXPECT_EQ(game.gold(), 110);
}

TEST(Tangram, AnInterruptedDragReturnsThePieceAndWinsNothing) {
    const std::function<void(TangramPlayer&)> interruptions[] = {
        [](TangramPlayer& game) { game.cancel(); },
        [](TangramPlayer& game) {
            game.back();
            game.release();
            game.tap("back");
        },
    };
    TangramPlayer game;
    game.openLevel(kBars);
    const Vec2 inTray = game.gripOf(0);
    for (const auto& interrupt : interruptions) {
        // Starts the level afresh, so that the second interruption also begins with an empty
        // board.
        game.screen().runGame();
        game.put(0);
        game.put(1);
        // Lifts a bar that was already placed: it must go back to the tray, not to its former
        // place, which turns BBt into tBt.
        game.press(game.gripOf(0));
        interrupt(game);
        game.step(2);
        EXPECT_EQ(game.gripOf(0), inTray);
        game.put(2);
        EXPECT_EQ(game.places(), "tBB");
        EXPECT_FALSE(game.hasWon());
    }
}

TEST(Tangram, TheFirstFingerKeepsTheScreenUntilItIsResumed) {
    TangramPlayer game;
    game.openLevel(kBars);
    // Finger 0 rests on a button while finger 1 tries to drag bar 1. Finger 0 is cancelled rather
    // than released, so that the button is not pressed and no hint is bought.
    const auto dragWithSecondFinger = [&] {
        game.press(game.centerOf("btn_tip"), 0);
        game.press(game.gripOf(1), 1);
        game.move(game.fingerFor(1), 1);
        game.release(1);
        game.cancel(0);
        game.step(2);
    };
    game.put(0);
    dragWithSecondFinger();
    EXPECT_EQ(game.places(), "Btt");
    game.back();
    game.tap("back");
    dragWithSecondFinger();
    EXPECT_EQ(game.places(), "BBt");

    game.put(2);
    EXPECT_EQ(game.places(), "BBB") << "a lone finger is never refused";
}

TEST(Tangram, TheGuideTakesOnlyItsPieceAtItsPlace) {
    TangramPlayer game;
    game.openLevel(kBars, 0);
    EXPECT_FALSE(game.shows("btn_tip"));
    game.put(1);
    // Columns 3 to 5 are free, yet the guide refuses them, because bar 0 belongs at 0.
    game.put(0, {3, 0});
    EXPECT_EQ(game.places(), "ttt");
    game.put(0);
    EXPECT_EQ(game.places(), "Btt");
    // The guide has moved on to bar 1, whose middle is at (3.5, 5).
    EXPECT_LT(glm::distance(game.centerOf("end"), game.screen().gridToWorldPosition({3.5f, 5})), 0.01f);

    game.tap("btn_skip");
    EXPECT_TRUE(game.shows("btn_tip"));
    game.put(2, {-3, 0});
    EXPECT_EQ(game.places(), "BtB");
}

TEST(Tangram, TheHintReturnsMisplacedPiecesAndPlacesOneIfPaid) {
    TangramPlayer game;
    for (const int gold : {25, 24}) {
        game.restart(Save().gold(gold));
        game.openLevel(kBars);
        game.put(0);
        // Bar 2 now covers 2 to 7 and blocks the place of bar 1. The hint sends it back even when
        // 24 gold cannot pay for the placing.
        game.put(2, {-3, 0});
        game.tap("btn_tip");
        game.step(2);
        EXPECT_EQ(game.places(), gold == 25 ? "BBt" : "Btt");
        // 25 leaves 0, while 24 stays 24.
        EXPECT_EQ(game.gold(), gold % 25);
        EXPECT_EQ(game.dialog(), gold == 25 ? "" : "dlg_gold.jxe");
    }
}

TEST(Tangram, APieceWithoutASolutionEndsTheGuideAndCostsNoHint) {
    TangramPlayer game;
    // The triangle reaches 12 on a board of ten cells, so even its own place is refused.
    game.openLevel(R"({"t": 1, "d": [8,8, 12,8, 8,12]})", 0);
    EXPECT_FALSE(game.screen().isGuideOn());
    game.tap("btn_tip");
    game.step(2);
    EXPECT_EQ(game.places(), "t");
    EXPECT_EQ(game.gold(), 100);
}

TEST(Tangram, UnsoundBlocksAreSkipped) {
    TangramPlayer game;
    // In order: no object, no texture, a texture above 15, no points, two points, an odd count of
    // numbers, and a string among the numbers. Only the last block is sound.
    game.openLevel(R"(7, {"d": [0,0, 1,0, 0,1]}, {"t": 16, "d": [0,0, 1,0, 0,1]}, {"t": 1}, {"t": 1, "d": [0,0, 1,0]},
                      {"t": 1, "d": [0,0, 1,0, 0,1, 2]}, {"t": 1, "d": [0,0, 1,0, 0,"1"]},
                      {"t": 15, "d": [0,0, 4,0, 0,4]})");
    ASSERT_EQ(game.places(), "t");
    EXPECT_EQ(game.piece(0).getType(), 15);
    for (int block = 1; block <= 6; ++block) EXPECT_THAT(game.log(), HasSubstr(concat("tangram piece ", block)));
}

}  // namespace
}  // namespace quorrix::test
