/*
 * Plays the built game from the outside: the Window tests use mouse, keys and pixel colours on a
 * Desktop, the Host tests run the process without one. What the game did is judged by the save
 * file it writes, its output and its exit code. As the game runs in another process, a test waits
 * for a colour or a change in the save before its next step instead of assuming that an input has
 * taken effect.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "data/JsonConverter.h"
#include "e2e/Desktop.h"
#include "engine/files/Files.h"
#include "games/common/SavedText.h"
#include "support/Paths.h"
#include "support/Picture.h"

namespace quorrix::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr Color3B kPanel = rgb(0x232850);
constexpr Color3B kEmptyCell = rgb(0x303665);
constexpr Color3B kGround = rgb(0x171a33);
constexpr Color3B kGreen = rgb(0x25e675);
constexpr Color3B kSecondCardColor = rgb(0x7a3fd6);

constexpr Vec2 kSecondCard{150, 375};
constexpr Vec2 kGuideButton{80, 520};
constexpr Vec2 kResumeButton{80, 425};
constexpr Vec2 kPauseButton{322, 38};
// Distance between the centres of neighbouring cells. The board's middle lies between cells 3 and
// 4, hence the 3.5 in cellAt: cell (0, 0) is at 187.5 - 3.5 * 40.8 = 44.7 across and 192.7 down.
constexpr float kCellPitch = 40.8f;

Vec2 cellAt(int column, int row) { return Vec2(187.5f, 335.5f) + (Vec2(column, row) - 3.5f) * kCellPitch; }
Vec2 slotAt(int slot) { return {71.5f + 116.f * float(slot), 585}; }
/// Where the finger holds a piece whose matrix starts at the cell.
Vec2 fingerFor(int column, int row) { return cellAt(column + 2, row + 4); }

std::string savePath() { return scratchFolder() + "/quorrix/save.json"; }

// Reads the file anew on each call, so it can be polled. A missing or unreadable save gives an
// empty dictionary, never null, and callers use the result unchecked.
Ptr<Dictionary> storedSave() {
    const Ptr<Dictionary> save = JsonConverter::dictionaryFrom(Files::instance().read(savePath()).value_or(""));
    return save ? save : make<Dictionary>();
}

// Gives null if the key is absent or holds another type. The returned Ptr keeps the value alive
// after the dictionary around it is gone.
template <class T>
Ptr<T> storedProgress(std::string_view key) {
    const Ptr<Dictionary> save = storedSave();
    const auto* progress = save->get<Dictionary>("dh_progress");
    return progress ? progress->get<T>(key) : nullptr;
}

int storedBestScore() {
    const auto best = storedProgress<Number>("bestscore_1");
    return best ? best->intValue() : 0;
}

std::string storedGame() {
    const auto text = storedProgress<String>("scenedata_1");
    return text ? text->value() : "";
}

TEST(Window, AGameIsPlayedWithTheMouseAndResumedAfterTheWindowWasClosed) {
    Desktop desktop;
    ASSERT_TRUE(desktop.startGame());
    ASSERT_TRUE(desktop.awaitColor(kSecondCard, kSecondCardColor)) << desktop.gameOutput();
    desktop.click(kSecondCard);
    ASSERT_TRUE(desktop.awaitColor(kGuideButton, kGreen));
    desktop.click(kGuideButton);
    // The first piece goes to the board's upper left corner and the second to cell (4, 4), so
    // pieces of up to 4 x 4 cells cannot overlap. For the second the finger is at row 8, just
    // below the board.
    for (const int slot : {0, 1}) {
        ASSERT_TRUE(desktop.awaitColor(kPauseButton, kPanel));
        const int before = storedBestScore();
        desktop.drag(slotAt(slot), fingerFor(4 * slot, 4 * slot));
        // The score in the file rises once the drop has been taken and saved; dragging on or
        // closing earlier could lose the move.
        ASSERT_TRUE(eventually([&] { return storedBestScore() > before; }));
    }
    EXPECT_EQ(desktop.closeWindow(), 0);
    EXPECT_EQ(desktop.gameOutput(), "");

    const std::string game = storedGame();
    const std::vector<int> cells = SavedText(game).ints(0).value();
    EXPECT_EQ(storedSave()->getInt("goldbar"), 100);
    EXPECT_EQ(SavedText(game).ints(2), std::vector{storedBestScore()});
    // The score equals the number of filled cells: two pieces of 4 and 5 cells would leave 55
    // zeros and give 9. Two pieces are too few to clear a line, which would break this sum.
    EXPECT_EQ(64 - std::ranges::count(cells, 0), storedBestScore());

    ASSERT_TRUE(desktop.startGame());
    ASSERT_TRUE(desktop.awaitColor(kSecondCard, kSecondCardColor));
    // The window becomes wider but not higher, so the scale stays 1 and the picture moves 212.5
    // pixels to the right. Clicks and colours must follow it.
    desktop.resizeWindow({800, 667});
    ASSERT_TRUE(desktop.awaitColor(kSecondCard, kSecondCardColor));
    desktop.click(kSecondCard);
    // Slot 0 shows bare ground because its piece was placed before the window was closed, and the
    // slots are resumed as well.
    ASSERT_TRUE(desktop.awaitColor(slotAt(0), kGround));
    for (int i = 0; i < 64; ++i) {
        // Cells are stored row by row: index 13 is column 5, row 1. A cell must look empty exactly
        // when its number is 0.
        EXPECT_EQ(isNear(withAlpha(desktop.colorAt(cellAt(i % 8, i / 8))), kEmptyCell), cells[i] == 0) << "cell " << i;
    }
    const int savesBefore = storedSave()->getInt("cnt");
    desktop.pressKey("Escape");
    EXPECT_TRUE(desktop.awaitColor(kResumeButton, kGreen));
    EXPECT_EQ(desktop.closeWindow(), 0);
    EXPECT_GT(storedSave()->getInt("cnt"), savesBefore);
    // Opening the pause dialog and closing the window saves again, as the count shows, but must
    // leave the game text as it was.
    EXPECT_EQ(storedGame(), game);
}

TEST(Window, AFolderThatTakesNoWritesIsExplainedAndKeepsItsSave) {
    constexpr Vec2 kAlertMargin{42, 333};
    const std::string save = R"({"goldbar":900,"is_first_run":"NO"})";
    Desktop desktop;
    // A folder in a file's place stops even root: the draft as a full disk does, the lock as a read-only one does.
    for (const char* blocked : {"save.json.new", "lock"}) {
        SCOPED_TRACE(blocked);
        // Clears the obstacle of the round before, so that one blocked name is tested at a time.
        std::filesystem::remove_all(scratchFolder() + "/quorrix");
        ASSERT_TRUE(Files::write(savePath(), save));
        // The inner folder keeps the blocked one from being empty, so a plain remove or rename
        // cannot clear it away.
        std::filesystem::create_directories(scratchFolder() + "/quorrix/" + blocked + "/obstacle");

        ASSERT_TRUE(desktop.startGame()) << desktop.gameOutput();
        ASSERT_TRUE(desktop.awaitColor(kAlertMargin, kPanel));
        // Dismisses the alert; the menu behind it must still work without a writable folder.
        desktop.pressKey("Escape");
        ASSERT_TRUE(desktop.awaitColor(kSecondCard, kSecondCardColor));
        EXPECT_EQ(desktop.closeWindow(), 0);
        EXPECT_THAT(desktop.gameOutput(), HasSubstr("cannot write"));
        EXPECT_EQ(Files::instance().read(savePath()), save);
    }
}

TEST(Host, RunsWithoutAWindowUnderJniChecksAndEndsOnASignal) {
    const auto host = startHost({"SDL_VIDEODRIVER=offscreen"});
    // A key in the save shows that the host is past its start, so the signal meets a running game.
    ASSERT_TRUE(eventually([] { return storedSave()->contains("is_first_run"); })) << host->output();
    host->signal(SIGTERM);
    // The shell's convention for an end by signal: 128 + 15 = 143.
    EXPECT_EQ(host->wait(), 128 + SIGTERM);
    EXPECT_THAT(host->output(), Not(HasSubstr("WARNING")));
}

TEST(Host, ASecondGameOnTheSameFolderRefusesToStart) {
    const auto first = startHost({"SDL_VIDEODRIVER=offscreen"});
    // The second host may start only when the first is surely up; otherwise either of them could
    // be the one refused.
    ASSERT_TRUE(eventually([] { return storedSave()->contains("is_first_run"); })) << first->output();
    const auto second = startHost({"SDL_VIDEODRIVER=offscreen"});
    EXPECT_EQ(second->wait(), 1);
    EXPECT_THAT(second->output(), HasSubstr("already running"));
}

TEST(Host, WithoutADisplayOrGlItSaysSoInOneLine) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "no display"},
        {{"SDL_VIDEODRIVER=dummy"}, "no OpenGL"},
    };
    for (const auto& [environment, words] : cases) {
        const auto host = startHost(environment);
        EXPECT_EQ(host->wait(), 1);
        EXPECT_THAT(host->output(), HasSubstr(words));
        // One line break means one line: no stack trace or second message follows.
        EXPECT_EQ(std::ranges::count(host->output(), '\n'), 1) << host->output();
    }
}

}  // namespace
}  // namespace quorrix::test
