#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "games/levels/tangram/JigsawPuzzleWindow.h"
#include "support/Harness.h"

namespace quorrix::test {

inline constexpr GameType kTangram = GameType::JigsawPuzzle;

/// The level file that the game ships. It needs a running game.
Dictionary* shippedTangramLevels();

/// Plays the tangram as a finger does.
class TangramPlayer : public Harness {
public:
    using Harness::Harness;

    void openShipped(int index);
    /// Opens a file whose two levels both have these blocks: the first is guided, the second is not.
    void openLevel(const std::string& blocks, int index = 1);

    JigsawPuzzleWindow& screen() const { return *page<JigsawPuzzleWindow>(); }
    const JPPolygon& piece(int index) const { return *screen().getPieces().at(index); }
    /// A letter for each piece: B on the board, t not.
    std::string places() const;
    bool hasWon() const { return dialog() == "dlg_next_level.jxe"; }

    /// A point inside the piece as it lies now.
    Vec2 gripOf(int index) const;
    /// Where the finger must be for the piece to hang over a grid position.
    Vec2 fingerFor(int index, Vec2 gridPosition = {}) const;
    /// Drags the piece, by default to its solution, and lets the turn run out.
    void put(int index, Vec2 gridPosition = {});
    void solve();
    void tapGridPoints(std::initializer_list<Vec2> points);
    /// Presses a button that only the editors' build shows.
    void pressHidden(const std::string& name);
};

}  // namespace quorrix::test
