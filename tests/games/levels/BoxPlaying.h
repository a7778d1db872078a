#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "games/levels/box/DragBlockPWindow.h"
#include "support/Harness.h"

namespace quorrix::test {

inline constexpr GameType kBox = GameType::DragBlockPuzzle;
inline constexpr char kNextLevelDialog[] = "dlg_next_level.jxe";

Dictionary* shippedBoxLevels();

/// The box puzzle on screen, played with a finger.
class BoxPlayer {
public:
    /// Takes the screen that is open.
    explicit BoxPlayer(Harness& game);
    /// Opens a level of that file.
    BoxPlayer(Harness& game, Dictionary* levelFile, int level);

    DragBlockPWindow* operator->() const { return screen_; }

    Vec2 pointOf(Cell cell) const;
    /// The middle of one of the piece's boxes, in the tray or on the board.
    Vec2 gripOf(int piece) const;
    /// Where the finger has to be for the held piece to lie at `place`.
    Vec2 fingerFor(int piece, Cell place) const;
    Cell solutionOf(int piece) const;
    bool isInTray(int piece) const;

    /// These also run the frames that judge the drop and test for the end.
    void drag(int piece, Cell place);
    void solve();
    void takeHint();

    /// The top left corner of the board in rows: '#' is a wall, '.' a free cell and a digit a colour.
    std::string corner(int width, int height) const;

private:
    Harness& game_;
    Ptr<DragBlockPWindow> screen_;
};

}  // namespace quorrix::test
