#include "levels/box/Targets.h"

#include <algorithm>
#include <array>

#include "levels/Chance.h"

namespace quorrix::levels {
namespace {

enum class Symmetry { LeftRight, BothWays, HalfTurn, QuarterTurn, Diagonal };

/// Shapes that mirror from left to right look most like things, so they come up most.
constexpr std::array kSymmetries{Symmetry::LeftRight, Symmetry::LeftRight, Symmetry::LeftRight,   Symmetry::BothWays,
                                 Symmetry::BothWays,  Symmetry::HalfTurn,  Symmetry::QuarterTurn, Symmetry::Diagonal};

constexpr int kShortestSide = 3;
/// How much of its bounding box a shape fills.
constexpr float kLeastFill = 0.6f;
constexpr int kMostBites = 60;
constexpr int kMostTips = 4;
/// An outline with more notches than these allow looks ragged.
constexpr int kFreeNotches = 3;
constexpr int kCellsPerNotch = 7;
constexpr float kChanceOfHole = 0.25f;

/// The block that a shape is carved from.
struct Block {
    int width;
    int height;
    Symmetry symmetry;

    /// A cell with those that the symmetry ties to it.
    Region twinsOf(Cell cell) const {
        const auto [x, y] = cell;
        const int farX = width - 1 - x;
        const int farY = height - 1 - y;
        switch (symmetry) {
        case Symmetry::LeftRight: return regionOf({cell, {farX, y}});
        case Symmetry::BothWays: return regionOf({cell, {farX, y}, {x, farY}, {farX, farY}});
        case Symmetry::HalfTurn: return regionOf({cell, {farX, farY}});
        case Symmetry::QuarterTurn: return regionOf({cell, {farY, x}, {farX, farY}, {y, farX}});
        case Symmetry::Diagonal: return regionOf({cell, {y, x}});
        }
        return {};
    }

    static Region regionOf(std::initializer_list<Cell> cells) {
        Region region;
        for (const Cell cell : cells) region.add(cell);
        return region;
    }
};

std::optional<Block> chooseBlock(Random& random, int area) {
    const Symmetry symmetry = anyOf(kSymmetries, random);
    const bool square = symmetry == Symmetry::QuarterTurn || symmetry == Symmetry::Diagonal;
    const int width = random.between(kShortestSide, Region::kSide);
    const int height = square ? width : random.between(kShortestSide, Region::kSide);
    if (width * height < area || width * height * kLeastFill > area) return std::nullopt;
    return Block{width, height, symmetry};
}

/// A bridge or an arm of one cell's width gives away which piece lies there.
bool isStout(const Region& shape) {
    int tips = 0;
    for (const Cell cell : shape.cells()) {
        const auto has = [&](int right, int down) { return shape.has(cell + Cell{right, down}); };
        const bool across = has(-1, 0) && has(1, 0);
        const bool along = has(0, -1) && has(0, 1);
        const int neighbours = shape.neighboursOf(cell);
        if (neighbours == 2 && (across || along)) return false;
        tips += neighbours == 1;
    }
    return tips <= kMostTips && shape.isConnected() && !shape.isPinched();
}

}  // namespace

std::optional<Region> makeTarget(Random& random, int area, bool mayHaveHoles) {
    const std::optional<Block> block = chooseBlock(random, area);
    if (!block) return std::nullopt;

    Region shape = Region::rectangle(block->width, block->height);
    bool holeDue = mayHaveHoles && random.unit() < kChanceOfHole;
    for (int bites = 0; shape.size() > area; ++bites) {
        if (bites == kMostBites) return std::nullopt;
        const Cell cell = anyOf(shape.cells(), random);
        const bool inner = shape.neighboursOf(cell) == 4;
        const Region bitten = shape - block->twinsOf(cell);
        if (inner != holeDue || !isStout(bitten)) continue;
        shape = bitten;
        holeDue = false;
    }
    if (shape.notches() > kFreeNotches + area / kCellsPerNotch) return std::nullopt;
    return shape.cropped().moved({(Region::kSide - shape.width()) / 2, (Region::kSide - shape.height() + 1) / 2});
}

}  // namespace quorrix::levels
