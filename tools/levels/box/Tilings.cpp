/*
 * Cuts a shape into random pieces and measures how much trial it takes to put them back. cutUp
 * takes one piece at a time out of the free cells and goes on only while the rest stays connected,
 * which growPiece relies on. effortOf then has a Search count placements and solutions by
 * backtracking.
 */
#include "levels/box/Tilings.h"

#include <algorithm>

#include "levels/Chance.h"

namespace quorrix::levels {
namespace {

/// Longer pieces would crowd the tray.
constexpr int kLongestSide = 4;
constexpr int kTriesPerPiece = 12;

/// Pieces start in nooks, so that none is left over at the end.
Cell nookOf(const Region& free, Random& random) {
    const std::vector<Cell> cells = free.cells();
    const auto neighbours = [&](Cell cell) { return free.neighboursOf(cell); };
    const int fewest = neighbours(std::ranges::min(cells, {}, neighbours));
    Region nooks;
    for (const Cell cell : cells) {
        if (neighbours(cell) == fewest) nooks.add(cell);
    }
    return anyOf(nooks.cells(), random);
}

/// `free` is connected and has at least `size` cells.
Region growPiece(const Region& free, int size, Random& random) {
    Region piece;
    piece.add(nookOf(free, random));
    while (piece.size() < size) piece.add(anyOf(((piece.grown() & free) - piece).cells(), random));
    return piece;
}

bool isWelcome(const Region& piece, const Tiling& others) {
    const Region shape = piece.cropped();
    return piece.width() <= kLongestSide && piece.height() <= kLongestSide && !piece.isPinched() &&
           std::ranges::none_of(others, [&](const Region& other) { return other.cropped() == shape; });
}

/// Fills the first free cell with each piece that fits there, and so on.
class Search {
public:
    Search(const Region& target, const Tiling& tiling) : used_(tiling.size()) {
        for (const Region& piece : tiling) shapes_.push_back(piece.cells());
        fill(target);
    }

    int placements = 0;
    int solutions = 0;

private:
    void fill(const Region& free) {
        if (free.empty()) {
            ++solutions;
            return;
        }
        // No cell before this one is free, so whichever piece covers it does so with its own first
        // cell. One position per piece is therefore enough to find every solution.
        const Cell first = free.cells().front();
        for (size_t piece = 0; piece < shapes_.size(); ++piece) {
            if (used_[piece]) continue;
            const std::vector<Cell>& shape = shapes_[piece];
            const Cell step{first.column - shape.front().column, first.row - shape.front().row};
            Region placed;
            for (const Cell cell : shape) placed.add(cell + step);
            // The size is compared too, since covers() can only judge the cells that `placed` has
            // taken in.
            if (placed.size() != int(shape.size()) || !free.covers(placed)) continue;
            ++placements;
            used_[piece] = true;
            fill(free - placed);
            used_[piece] = false;
        }
    }

    std::vector<std::vector<Cell>> shapes_;
    std::vector<bool> used_;
};

}  // namespace

// `sizes` must add up to the area of a connected `target`: with less, the index would run past the
// end; with more, growPiece would run out of cells.
std::optional<Tiling> cutUp(const Region& target, const std::vector<int>& sizes, Random& random) {
    Tiling tiling;
    Region free = target;
    for (int tries = 0; tries < kTriesPerPiece; ++tries) {
        const Region piece = growPiece(free, sizes[tiling.size()], random);
        const Region rest = free - piece;
        if (!(rest.empty() || rest.isConnected()) || !isWelcome(piece, tiling)) continue;
        tiling.push_back(piece);
        if (rest.empty()) return tiling;
        free = rest;
        // The loop adds one at once, so each later piece gets 11 tries where the first gets 12.
        tries = 0;
    }
    return std::nullopt;
}

// The tiling must fill the target exactly; its own arrangement then keeps the divisor above zero.
// The division drops the remainder: 7 placements for 2 solutions make 3.
int effortOf(const Region& target, const Tiling& tiling) {
    const Search search(target, tiling);
    return search.placements / search.solutions;
}

}  // namespace quorrix::levels
