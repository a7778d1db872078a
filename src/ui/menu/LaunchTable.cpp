#include "ui/menu/LaunchTable.h"

#include <map>

#include "games/grid/drag/DragBlockWindow.h"
#include "games/grid/drag/SDragBlockWindow.h"
#include "games/grid/merge/DBMWindow.h"
#include "games/grid/merge/SDBMWindow.h"

namespace quorrix {
namespace {

template <class Screen>
void openScreen(GameType) {
    if (Screen* screen = Screen::getInstance()) screen->showWindow();
}

}  // namespace

void launchGame(GameType type) {
    static const std::map<GameType, void (*)(GameType)> kLaunchTable{
        // Drag-and-place games
        {GameType::DragBlock, openScreen<DragBlockWindow>},
        {GameType::SixDragBlock, openScreen<SDragBlockWindow>},
        {GameType::DragBlockMix, openScreen<DBMWindow>},
        {GameType::SixDragBlockMix, openScreen<SDBMWindow>},

        // Arcade games

        // Level games
    };
    if (const auto row = kLaunchTable.find(type); row != kLaunchTable.end()) row->second(type);
}

}  // namespace quorrix
