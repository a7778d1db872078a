/*
 * Fills a piece's shape with weighted random numbers, limited by what the board already holds. The
 * constructor does this at once, so a subclass starts with a complete piece.
 */
#include "games/grid/merge/NumberPiece.h"

#include <algorithm>
#include <functional>

#include "games/common/WeightedTable.h"

namespace quorrix {
namespace {

constexpr Weighted kNumberDraws[] = {{1, 100}, {2, 50}, {3, 50}, {4, 30}, {5, 20}, {6, 10}, {7, 5}, {8, 1}, {9, 1}};

// No two neighbours in the list differ, so all are equal.
bool wouldMergeByItself(const std::vector<int>& numbers) {
    return numbers.size() >= 3 && std::ranges::adjacent_find(numbers, std::not_equal_to()) == numbers.end();
}

}  // namespace

NumberPiece::NumberPiece(int kind, NumberBoard& board, std::string cellScene)
    : Piece(kind, board, std::move(cellScene)), numberBoard_(board) {
    fillTemplate(kind);
    getNode();
}

int NumberPiece::random_type(int highest) {
    // The rows stand in the order of their numbers, so the first `highest` rows are the numbers
    // allowed. With 2 the weights are 100 and 50, and a 1 comes two times in three.
    return WeightedTable(std::span(kNumberDraws).first(std::clamp<int>(highest, 0, std::size(kNumberDraws)))).draw();
}

void NumberPiece::fillTemplate(int kind) {
    setShape(shapeOfKind(kind, 0));
    const int highest = numberBoard_.getMaxFlag();
    // Draws all the numbers again until they differ, which needs a highest number of at least 2.
    do {
        for (const auto& [cell, value] : cells()) {
            if (value != kEmptyCell) setBoxFlag(cell, random_type(highest));
        }
    } while (wouldMergeByItself(numbers()));
}

std::vector<int> NumberPiece::numbers() const {
    std::vector<int> numbers = values();
    std::erase(numbers, kEmptyCell);
    return numbers;
}

}  // namespace quorrix
