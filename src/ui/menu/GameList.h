#pragma once

#include <array>

#include "data/GameType.h"
#include "engine/base/Color.h"

namespace quorrix {

/// One card of the main menu.
struct GameListEntry {
    GameType type;
    const char* titleKey;
    /// The node of the records dialog that shows this game's stars.
    const char* recordsNode;
    /// The best score must lie above these for one, two and three stars.
    std::array<int, 3> starScores;
    const char* iconFrame;
    const char* cardSkin;
    bool locked = false;
    bool isNew = false;
    Color3B lockTint{128, 128, 128};
};

/// In menu order, top card first.
inline constexpr std::array<GameListEntry, 8> gameList{{
    {GameType::SixDragBlock, "txt_gn_hexdrag", "stars_6", {200, 2000, 50000}, "game6.png", "6"},
    {GameType::DragBlock, "txt_gn_crashbox", "stars_5", {200, 2000, 50000}, "game5.png", "5"},
    {GameType::SixDragBlockMix, "txt_gn_hexmerge", "stars_4", {200, 2000, 50000}, "game4.png", "4"},
    {GameType::JigsawPuzzle, "txt_gn_puzzle", "stars_7", {0, 0, 0}, "game10.png", "7"},
    {GameType::DragBlockPuzzle, "txt_gn_fillbox", "stars_8", {0, 0, 0}, "game8.png", "8"},
    {GameType::Tetris, "txt_gn_tetris", "stars_1", {500, 3000, 10000}, "game1.png", "1"},
    {GameType::DragBlockMix, "txt_gn_boxmerge", "stars_3", {200, 2000, 50000}, "game3.png", "3"},
    {GameType::CrashBlockX, "txt_gn_touchcrash", "stars_2", {2000, 5000, 500000}, "game2.png", "2"},
}};

/// The file that holds the game's levels; null for a game without one.
constexpr const char* levelFileOf(GameType type) {
    if (type == GameType::JigsawPuzzle) return "jigsaw_puzzle.dat";
    if (type == GameType::DragBlockPuzzle) return "box_puzzle.dat";
    return nullptr;
}

}  // namespace quorrix
