// Hands a game any text as its saved game. The first byte picks the game, which loads the rest, plays a few frames,
// is drawn and saves again. What it saved must load.

#include <cstdint>
#include <cstdlib>

#include "data/UserDataManager.h"
#include "engine/base/Immortal.h"
#include "games/arcade/crash/CBMWindow.h"
#include "games/arcade/crash/CBMXWindow.h"
#include "games/arcade/falling/TetrisWindow.h"
#include "games/grid/drag/DragBlockWindow.h"
#include "games/grid/drag/SDragBlockWindow.h"
#include "games/grid/merge/DBMWindow.h"
#include "games/grid/merge/SDBMWindow.h"
#include "support/Harness.h"
#include "support/Paths.h"

namespace quorrix::test {
namespace {

constexpr int kFrames = 6;
constexpr float kPixelsPerPoint = 0.1f;

template <class Screen>
GameScreen* newScreen() {
    return Screen::getInstance();
}

constexpr GameScreen* (*kGames[])() = {
    newScreen<DragBlockWindow>, newScreen<SDragBlockWindow>, newScreen<DBMWindow>, newScreen<SDBMWindow>,
    newScreen<TetrisWindow>,    newScreen<CBMXWindow>,       newScreen<CBMWindow>,
};

Harness& harness() {
    [[maybe_unused]] static const bool isolated = (isolateProcess(), true);
    static Immortal<Harness> game;
    game->java().recording = false;
    return *game;
}

void play(uint8_t choice, const std::string& text) {
    Harness& game = harness();
    const Ptr<GameScreen> screen = kGames[choice % std::size(kGames)]();
    UserDataManager::getInstance()->setGameSceneData(screen->getGameType(), text);
    screen->showWindow();
    // The timed game alone does not load by itself.
    if (screen->getGameType() == GameType::CrashBlock) screen->loadGame();
    game.step(kFrames);
    Picture::ofScene(kPixelsPerPoint);
    if (!screen->isPaused()) {
        screen->saveGame();
        if (!screen->loadGame()) std::abort();
    }
    screen->closeWindow();
    game.step();
}

}  // namespace
}  // namespace quorrix::test

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0) quorrix::test::play(data[0], std::string(data + 1, data + size));
    return 0;
}
