/*
 * Drives the level editor through its buttons and grid taps, from a game that holds two equal
 * levels. Taps collect points, and a tap on the first point closes them into a piece. The tests
 * then read the result from the screen, the saved file or the log of Java calls. Index 2 is thus
 * the first one past the existing levels.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "BuildSettings.h"
#include "TangramPlayer.h"
#include "data/JsonConverter.h"
#include "data/UserDataManager.h"
#include "engine/display/EditBox.h"
#include "engine/files/Files.h"
#include "engine/nodes/Director.h"
#include "ui/pickers/Chapters.h"

namespace quorrix::test {
namespace {

using Points = std::vector<Vec2>;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Two triangles that share the diagonal from (10, 0) to (0, 10) and fill the board; they use
// textures 1 and 3.
constexpr char kHalves[] = R"({"t": 1, "d": [0,0, 10,0, 0,10]}, {"t": 3, "d": [10,0, 10,10, 0,10]})";

class TangramEditor : public testing::Test {
protected:
    void edit(int index = 1) {
        game_.openLevel(kHalves, index);
        game_.pressHidden("btn_editor");
    }
    JigsawPuzzleWindow& screen() { return game_.screen(); }
    static std::string levelFilePath() { return Files::instance().writablePath() + "jigsaw_puzzle.dat"; }

    TangramPlayer game_;
};

TEST_F(TangramEditor, DrawsALevelThatCanBePlayedAndMailed) {
    edit(kNewLevel);
    game_.tapGridPoints({{0, 0}, {10, 0}, {10, 3}, {5, 8}, {0, 3}, {0, 0}});
    game_.tapGridPoints({{0, 3}, {5, 8}, {10, 3}, {10, 10}, {0, 10}});
    game_.picture("tangram_editor");
    // The second outline stays open until here, so that the picture above shows one finished piece
    // and one still being drawn.
    game_.tapGridPoints({{0, 3}});
    game_.tap("btn_email");
    game_.tap("btn_save");

    const Ptr<Dictionary> saved = JsonConverter::dictionaryFrom(Files::instance().read(levelFilePath()).value_or(""));
    ASSERT_TRUE(saved);
    EXPECT_EQ(JsonConverter::strFrom(levelsOf(saved)->at<Dictionary>(2)),
              R"({"blocks":[{"t":1,"d":[0,0,10,0,10,3,5,8,0,3]},{"t":2,"d":[0,3,5,8,10,3,10,10,0,10]}]})");
    EXPECT_THAT(game_.java().callsTo("sendEmail"),
                ElementsAre(AllOf(HasSubstr(settings::kLevelMailRecipient), HasSubstr(levelFilePath()))));

    EXPECT_FALSE(game_.shows("anim_editor"));
    EXPECT_EQ(game_.places(), "tt");
    game_.solve();
    EXPECT_TRUE(game_.hasWon());
}

TEST_F(TangramEditor, ATapOnATakenPointRemovesItUnlessItClosesAPolygon) {
    edit();
    // The second tap on (1, 1) removes it, since two points make no polygon. The second tap on (4,
    // 4) removes a point that is not the first. (5, 11) lies off the board, and the drag below is
    // no tap, so (4, 1) and (2, 6) remain.
    game_.tapGridPoints({{1, 1}, {4, 1}, {1, 1}, {4, 4}, {2, 6}, {4, 4}, {5, 11}});
    game_.drag(screen().gridToWorldPosition({7, 7}), screen().gridToWorldPosition({8, 7}));
    EXPECT_EQ(screen().getEditorPoints(), (Points{{4, 1}, {2, 6}}));
    EXPECT_EQ(screen().getPieceCount(), 2);
}

TEST_F(TangramEditor, ANewPieceTakesTheFirstFreeTexture) {
    edit();
    std::vector<int> textures;
    while (screen().getPieceCount() < 16) {
        game_.tapGridPoints({{0, 0}, {2, 0}, {0, 2}, {0, 0}});
        textures.push_back(screen().getPieces().back()->getType());
    }
    // The halves hold 1 and 3, so 2 comes first and then 4 to 15. The fourteenth new piece finds
    // no free texture and repeats 15.
    EXPECT_THAT(textures, ElementsAre(2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15));
}

TEST_F(TangramEditor, OnlyAShortTapDeletes) {
    edit(0);
    EXPECT_FALSE(screen().isGuideOn());
    game_.tap("btn_delete");
    // Ends on the piece but starts 31 units away, so it must not delete.
    game_.drag(game_.gripOf(0) + Vec2{31, 0}, game_.gripOf(0));
    EXPECT_EQ(game_.places(), "BB");
    game_.tap(game_.gripOf(0));
    ASSERT_EQ(game_.places(), "B");
    // The piece of texture 3 moves up to index 0 once the first is gone.
    EXPECT_EQ(game_.piece(0).getType(), 3);
    game_.tap("btn_clear");
    EXPECT_EQ(game_.places(), "");
}

TEST_F(TangramEditor, LeavesThePiecesPlacedWhereTheyShow) {
    edit();
    game_.tapGridPoints({{0, 0}, {2, 0}, {0, 2}, {0, 0}});
    game_.tap("btn_close");
    // The new triangle lies within the first half, so it cannot share the board with it and goes
    // to the tray.
    EXPECT_EQ(game_.places(), "BBt");
    game_.put(2);
    EXPECT_EQ(game_.places(), "BBt");
    EXPECT_FALSE(game_.hasWon());
}

TEST_F(TangramEditor, StepsPastBothEndsToAnEmptyLevelThatIsAppended) {
    edit(0);
    game_.tap("btn_prev_level");
    EXPECT_EQ(screen().getLevelIndex(), 2);
    game_.tap("btn_editor");
    game_.tap("btn_next_level");
    game_.tap("btn_editor");
    game_.tapGridPoints({{0, 0}, {2, 0}, {0, 2}, {0, 0}});
    game_.tap("btn_test");
    // The drawn level became the third, at index 2; index 3 is again an empty one past the end.
    // Testing a level writes no file.
    EXPECT_EQ(screen().getLevelCount(), 3);
    EXPECT_EQ(screen().getLevelIndex(), 3);
    EXPECT_EQ(game_.places(), "");
    EXPECT_FALSE(std::filesystem::exists(levelFilePath()));
}

TEST_F(TangramEditor, ReportsAFileThatCannotBeWritten) {
    // A folder of the same name makes the write fail.
    std::filesystem::create_directories(levelFilePath());
    edit();
    game_.tap("btn_save");
    EXPECT_EQ(Director::getInstance().getOverlay().getChildrenCount(), 1);
    EXPECT_EQ(game_.places(), "tt");
}

TEST_F(TangramEditor, OpensLevelsUpToANumber) {
    edit();
    // "two" is no number and leaves the progress at -1, so it has to come first. "99" is cut to 1,
    // the index of the last of two levels.
    for (const auto& [number, completed] : {std::pair{"two", -1}, {"99", 1}}) {
        game_.tap("btn_openlevels");
        dynamic_cast<EditBox&>(*game_.find("editbox")).setText(number);
        game_.tap("ok");
        EXPECT_EQ(UserDataManager::getInstance()->getCurrentLevel(kTangram), completed) << number;
    }
}

}  // namespace
}  // namespace quorrix::test
