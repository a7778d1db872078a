/*
 * Pairs the name of each starting screen with a plain function that opens it, so that a run can
 * begin deep inside the app. Cards are opened through the harness, games with levels jump straight
 * to a level, and two windows are shown directly. A name may occur more than once, so it does not
 * identify an entry.
 */
#include "app/monkey/Places.h"

#include <algorithm>

#include "data/GameUtils.h"
#include "games/arcade/crash/CBMWindow.h"
#include "games/arcade/tapmerge/SLTWindow.h"
#include "ui/menu/GameList.h"
#include "ui/menu/LaunchTable.h"
#include "ui/pickers/Chapters.h"
#include "ui/pickers/LevelRoutes.h"

namespace quorrix::test {
namespace {

template <GameType kType>
void openCard(Harness& game) {
    game.open(kType);
}

template <class Screen>
void openScreen(Harness&) {
    Screen::getInstance()->showWindow();
}

/// The furthest level that is open, past the pickers, in which a monkey spends long.
template <GameType kType>
void openNextLevel(Harness&) {
    const char* file = levelFileOf(kType);
    Dictionary* levelFile = file ? GameUtils::readDictionaryFromCache(file, false) : nullptr;
    const int count = file ? levelsOf(levelFile)->size() : countPictures();
    // An index past the end is pulled back to the last level: with 50 levels, 50 becomes 49. A
    // game without a level file counts its pictures instead and passes a null dictionary.
    openLevel(kType, levelFile, std::min(nextLevelOf(kType), count - 1));
}

// Captureless lambdas and template instances both convert to plain function pointers, which lets
// the table be constant.
constexpr Place kPlaces[] = {
    {"MainWindow", [](Harness&) {}},
    {"SDragBlockWindow", openCard<GameType::SixDragBlock>},
    {"DragBlockWindow", openCard<GameType::DragBlock>},
    {"SDBMWindow", openCard<GameType::SixDragBlockMix>},
    {"DBMWindow", openCard<GameType::DragBlockMix>},
    {"TetrisWindow", openCard<GameType::Tetris>},
    {"CBMXWindow", openCard<GameType::CrashBlockX>},
    {"FillSelectRankWindow", openCard<GameType::JigsawPuzzle>},
    {"JigsawPuzzleWindow", openNextLevel<GameType::JigsawPuzzle>},
    {"FillSelectRankWindow", openCard<GameType::DragBlockPuzzle>},
    {"DragBlockPWindow", openNextLevel<GameType::DragBlockPuzzle>},
    {"FillSelectRankWindow", [](Harness&) { launchGame(GameType::FillPixels); }},
    {"FillPixelWindow", openNextLevel<GameType::FillPixels>},
    {"CBMWindow", openScreen<CBMWindow>},
    {"SLTWindow", openScreen<SLTWindow>},
};

}  // namespace

std::span<const Place> allPlaces() { return kPlaces; }

}  // namespace quorrix::test
