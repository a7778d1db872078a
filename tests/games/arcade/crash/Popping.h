#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "games/arcade/crash/CBMXWindow.h"
#include "support/Playing.h"

namespace quorrix::test {

/// A Star Pop board drawn by its lowest rows, each from the left: "3 22" has a 3 on the first of two 2s in the corner.
std::vector<int> pile(std::string_view rows);
Vec2 placeOf(Board& board, Cell cell);
/// The cells that a tap pops outside a fever.
CellMap groupAt(const Board& board, Cell cell);
/// A cell of the board's largest group.
Cell bestTap(const Board& board);
/// Each cell's player is in its place, and is seen in its colour exactly when the cell has one.
void expectToShowItsCells(Board& board);

class StarPop : public testing::Test {
protected:
    static constexpr GameType kType = GameType::CrashBlockX;
    static constexpr char kStartDialog[] = "dlg_game_continue_1.jxe";

    /// What a saved game holds besides its cells.
    struct Standing {
        int total = 0, level = 1, target = 1000, combo = 0, fever = 0, score = 0, feverTaps = 3;
    };

    explicit StarPop(Device device = {}) : game({}, device) {}

    static std::string textOf(std::string_view rows, const Standing& standing);
    void open(const std::string& savedText);
    void start(std::string_view rows, const Standing& standing) { open(textOf(rows, standing)); }
    void start(std::string_view rows) { start(rows, Standing()); }

    CBMXWindow& screen() { return *game.page<CBMXWindow>(); }
    CBMXMap& board() { return screen().getBoard(); }
    /// Runs the frame that pops.
    void tap(Cell cell) { game.tap(placeOf(board(), cell)); }
    /// Until the next tap is taken or a dialog opens.
    void finishTurn();
    /// Taps, and waits for the turn's end and its flying points.
    void play(Cell cell);
    void passStartDialog();
    int levelScore() { return std::stoi(game.text("score")); }
    void expectBoard(std::string_view rows);

    Harness game;
};

}  // namespace quorrix::test
