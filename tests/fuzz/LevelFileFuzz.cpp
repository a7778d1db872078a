// Hands both puzzles any text as their level file. The first two levels are opened, dragged in, hinted at, drawn, and
// taken through the editor. No hint may cost gold without placing a piece.

#include <cstdint>
#include <cstdlib>

#include "data/GVDataManager.h"
#include "data/JsonConverter.h"
#include "engine/base/Immortal.h"
#include "games/levels/box/DragBlockPWindow.h"
#include "games/levels/tangram/JigsawPuzzleWindow.h"
#include "support/Harness.h"
#include "support/Paths.h"

namespace quorrix::test {
namespace {

constexpr int kLevels = 2;
constexpr int kHints = 3;
constexpr int kGold = 1000;
constexpr float kPixelsPerPoint = 0.1f;
constexpr Vec2 kInTray{187, 120};
constexpr Vec2 kOnBoard{240, 320};

// One game serves all inputs, as building it for each would be slow. The statics are initialised
// in the order they stand, so the process is isolated before the game is built. Recording is
// switched off on every call.
Harness& harness() {
    [[maybe_unused]] static const bool isolated = (isolateProcess(), true);
    static Immortal<Harness> game;
    game->java().recording = false;
    return *game;
}

// Calls the screen's handler with the button's name instead of touching the scene, so the press
// arrives wherever the button is and whether or not it can be seen.
void press(PuzzleScreen& screen, const char* button) { screen.onTouchUp(nullptr, nullptr, nullptr, button); }

int countPlaced(const PuzzleScreen& screen) {
    int placed = 0;
    for (int piece = 0; piece < screen.getPieceCount(); ++piece) placed += screen.isPlaced(piece);
    return placed;
}

// Takes one level from opening to closing. The gold is set afresh each time, so what an earlier
// level cost does not enter the check below.
void play(Harness& game, const Ptr<PuzzleScreen>& screen, Dictionary* levelFile, int level) {
    GVDataManager::sharedManager()->setGoldNum(kGold, false);
    screen->setLevelData(levelFile, level);
    screen->showWindow();
    game.drag(kInTray, kOnBoard, 1);
    game.step();
    press(*screen, "btn_skip");
    for (int hint = 0; hint < kHints; ++hint) {
        press(*screen, "btn_tip");
        game.step(2);
    }
    // With two pieces placed, at most two hint prices may be gone. Pieces that the drag or the
    // skip button placed count as well, so this is an upper bound and not an exact bill.
    if (kGold - game.gold() > countPlaced(*screen) * PuzzleScreen::kHintPrice) std::abort();
    Picture::ofScene(kPixelsPerPoint);

    press(*screen, "btn_editor");
    press(*screen, "btn_test");
    screen->closeWindow();
    game.step();
}

}  // namespace
}  // namespace quorrix::test

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace quorrix;
    test::Harness& game = test::harness();
    const Ptr<Dictionary> levelFile = JsonConverter::dictionaryFrom(std::string(data, data + size));
    // Text that does not parse gives a null dictionary, and the loop then ends before its first
    // round. Otherwise both puzzles get level 0, then both get level 1, from the same dictionary.
    for (int level = 0; levelFile && level < test::kLevels; ++level) {
        test::play(game, DragBlockPWindow::getInstance(), levelFile, level);
        test::play(game, JigsawPuzzleWindow::getInstance(), levelFile, level);
    }
    return 0;
}
