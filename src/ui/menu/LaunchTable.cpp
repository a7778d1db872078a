/*
 * Maps game types to the functions that open them, with one table for menu cards and one for
 * chosen levels. Games without levels go straight to their screen. Level games first get the
 * chapter picker, filled from their level file if they have one, and openLevel() shows the puzzle
 * or picture at an index. A type without a row opens nothing, and neither does a screen whose
 * getInstance() gives null.
 */
#include "ui/menu/LaunchTable.h"

#include <map>

#include "data/GameUtils.h"
#include "games/arcade/crash/CBMXWindow.h"
#include "games/arcade/falling/TetrisWindow.h"
#include "games/grid/drag/DragBlockWindow.h"
#include "games/grid/drag/SDragBlockWindow.h"
#include "games/grid/merge/DBMWindow.h"
#include "games/grid/merge/SDBMWindow.h"
#include "games/levels/box/DragBlockPWindow.h"
#include "games/levels/pixels/FillPixelSelectWindow.h"
#include "games/levels/pixels/FillPixelWindow.h"
#include "games/levels/tangram/JigsawPuzzleWindow.h"
#include "ui/menu/GameList.h"
#include "ui/pickers/FillSelectRankWindow.h"
#include "ui/pickers/LevelRoutes.h"

namespace quorrix {
namespace {

// The unused parameter gives each instance the signature that the launch table stores, so a screen
// with getInstance() and showWindow() fits into a row.
template <class Screen>
void openScreen(GameType) {
    if (Screen* screen = Screen::getInstance()) screen->showWindow();
}

/// A level file that cannot be read counts as one without levels.
Ptr<Dictionary> readLevelFile(const char* name) {
    if (Dictionary* levelFile = GameUtils::readDictionaryFromCache(name, false)) return levelFile;
    const auto empty = make<Dictionary>();
    // Present but empty, so a reader of "levels" finds a list of size 0 instead of no list.
    empty->set("levels", make<Array>());
    return empty;
}

void openChapters(GameType type) {
    FillSelectRankWindow* chapters = FillSelectRankWindow::getInstance();
    if (!chapters) return;
    const char* levelFile = levelFileOf(type);
    // The two cases differ for the picker: null means that the game has no level file, as with
    // FillPixels, while an unreadable file arrives as a dictionary without levels.
    chapters->setLevelData(type, levelFile ? readLevelFile(levelFile) : nullptr);
    chapters->showWindow();
}

template <class Screen>
void openPuzzle(Dictionary* levelFile, int index) {
    Screen* screen = Screen::getInstance();
    if (!screen) return;
    // The level is set before the window is shown, so the screen does not open without one.
    screen->setLevelData(levelFile, index);
    screen->showWindow();
}

// Takes the dictionary only to match the table's signature; a picture is found by its index alone.
void openPicture(Dictionary*, int index) {
    FillPixelWindow* screen = FillPixelWindow::getInstance();
    if (!screen) return;
    screen->setLevelData(index);
    screen->showWindow();
}

}  // namespace

void launchGame(GameType type) {
    // Built at the first call and then kept. A new level game needs a row here and one in
    // kLevelScreens, and a case in levelFileOf() if its levels come from a file.
    static const std::map<GameType, void (*)(GameType)> kLaunchTable{
        // Drag-and-place games
        {GameType::DragBlock, openScreen<DragBlockWindow>},
        {GameType::SixDragBlock, openScreen<SDragBlockWindow>},
        {GameType::DragBlockMix, openScreen<DBMWindow>},
        {GameType::SixDragBlockMix, openScreen<SDBMWindow>},

        // Arcade games
        {GameType::CrashBlockX, openScreen<CBMXWindow>},
        {GameType::Tetris, openScreen<TetrisWindow>},

        // Level games
        {GameType::JigsawPuzzle, openChapters},
        {GameType::DragBlockPuzzle, openChapters},
        {GameType::FillPixels, openChapters},
    };
    if (const auto row = kLaunchTable.find(type); row != kLaunchTable.end()) row->second(type);
}

void openLevel(GameType type, Dictionary* levelFile, int index) {
    static const std::map<GameType, void (*)(Dictionary*, int)> kLevelScreens{
        // From a level file
        {GameType::DragBlockPuzzle, openPuzzle<DragBlockPWindow>},
        {GameType::JigsawPuzzle, openPuzzle<JigsawPuzzleWindow>},

        // From a picture
        {GameType::FillPixels, openPicture},
    };
    // Games without levels have no row, so a call with their type is ignored.
    if (const auto row = kLevelScreens.find(type); row != kLevelScreens.end()) row->second(levelFile, index);
}

int countPictures() { return FillPixelWindow::detectLevelCount(); }

PickerPage* makePictureList(const std::string& title, int first, int count) {
    FillPixelSelectWindow* list = FillPixelSelectWindow::getInstance();
    // A missing list is passed on as null, which the caller has to expect.
    if (list) list->setLevelData(GameType::FillPixels, title, first, count);
    return list;
}

}  // namespace quorrix
