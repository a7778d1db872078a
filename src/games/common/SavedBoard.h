#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorrix {

class Board;
class Piece;

/// A saved game of three groups: the board's cells | what waits beside the board | the score.
struct SavedBoard {
    static constexpr int kNoPiece = -1;

    std::vector<int> cells;
    std::vector<int> waiting;
    int score = 0;

    /// Nothing unless the text has this form. Which cells and pieces are sound is for the game to say.
    static std::optional<SavedBoard> parse(std::string_view text);

    // For the games in which one piece waits. It is saved as its kind and then its matrix, or as `kNoPiece` alone.

    static std::string textOf(const Board& board, const Piece* piece, int score);
    bool hasNoPiece() const { return waiting == std::vector{kNoPiece}; }
    bool hasPiece(int highestKind, int highestValue) const;
    int kind() const { return waiting.front(); }
    std::vector<int> matrix() const { return {waiting.begin() + 1, waiting.end()}; }
};

}  // namespace quorrix
