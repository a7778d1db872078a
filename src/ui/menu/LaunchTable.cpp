#include "ui/menu/LaunchTable.h"

#include <map>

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

        // Arcade games

        // Level games
    };
    if (const auto row = kLaunchTable.find(type); row != kLaunchTable.end()) row->second(type);
}

}  // namespace quorrix
