// Hands the tangram any text as its level file. Its first two levels are opened, dragged about, solved by hints as far
// as they can be, drawn, and shown in the editor. What the editor would store must read back as the same pieces.

#include <cstdint>
#include <cstdlib>

#include "data/GVDataManager.h"
#include "data/JsonConverter.h"
#include "engine/base/Immortal.h"
#include "games/levels/tangram/JigsawPuzzleWindow.h"
#include "games/levels/tangram/TangramLevel.h"
#include "support/Harness.h"
#include "support/Paths.h"

namespace quorrix::test {
namespace {

constexpr int kHints = 4;
constexpr float kPixelsPerPoint = 0.1f;

Harness& harness() {
    [[maybe_unused]] static const bool isolated = (isolateProcess(), true);
    static Immortal<Harness> game;
    game->java().recording = false;
    return *game;
}

void play(Harness& game, Dictionary* levelFile, int level) {
    GVDataManager::sharedManager()->setGoldNum(kHints * PuzzleScreen::kHintPrice, false);
    const Ptr<JigsawPuzzleWindow> screen = JigsawPuzzleWindow::getInstance();
    const auto press = [&](const char* button) { screen->onTouchUp(nullptr, nullptr, nullptr, button); };
    screen->setLevelData(levelFile, level);
    screen->showWindow();
    game.drag(game.centerOf("btns"), game.centerOf("center"));
    for (int hint = 0; hint < kHints; ++hint) {
        game.step(2);
        press("btn_tip");
    }
    Picture::ofScene(kPixelsPerPoint);

    press("btn_editor");
    if (int(readTangramLevel(screen->toDictionary()).size()) != screen->getPieceCount()) std::abort();
    press("btn_close");
    screen->closeWindow();
    game.step();
}

}  // namespace
}  // namespace quorrix::test

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quorrix::test::Harness& game = quorrix::test::harness();
    const auto levelFile = quorrix::JsonConverter::dictionaryFrom(std::string(data, data + size));
    if (!levelFile) return 0;
    for (const int level : {0, 1}) quorrix::test::play(game, levelFile, level);
    return 0;
}
