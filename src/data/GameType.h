#pragma once

namespace quorrix {

/// Names a mini-game. The numbers end the per-game keys of the save, so they never change.
enum class GameType : int {
    None = -1,
    Tetris = 0,
    DragBlock = 1,
    SixDragBlock = 2,
    DragBlockMix = 3,
    SixDragBlockMix = 4,
    CrashBlock = 5,
    CrashBlockX = 6,
    JigsawPuzzle = 7,
    DragBlockPuzzle = 8,
    FillPixels = 9,
};

}  // namespace quorrix
