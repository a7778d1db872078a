#include "levels/tangram/TangramLevels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <set>

#include "engine/base/Text.h"
#include "levels/Chance.h"
#include "levels/tangram/Outline.h"

namespace quorrix::levels {
namespace {

using Tiling = std::vector<Outline>;

constexpr int kSide = 10;
constexpr int kTrayRowLength = 8;

struct Range {
    int low, high;

    bool holds(int value) const { return value >= low && value <= high; }
};

struct Stretch {
    int levels;
    int pieces;
    /// The most that one cut may have.
    int bends;
    int mostCorners;
    /// Over all pieces.
    Range notches;
};

// clang-format off
constexpr Stretch kStretches[] = {
    // levels, pieces, bends, corners, notches. A line is a chapter; the first also holds the guide.
    {4,  3, 1, 5, {0, 1}}, {20, 4, 1, 6, {0, 1}}, {25, 5, 1, 6, {0, 2}},
    {25, 5, 2, 7, {2, 4}}, {25, 6, 1, 6, {1, 3}},
    {25, 6, 2, 8, {3, 5}}, {25, 7, 1, 7, {2, 4}},
    {25, 7, 2, 8, {4, 6}}, {25, 7, 3, 9, {6, 8}},
    {25, 8, 2, 8, {4, 6}}, {25, 8, 3, 9, {6, 9}},
    {25, 9, 2, 8, {5, 7}}, {25, 9, 3, 9, {7, 10}},
    {25, 10, 2, 8, {5, 7}}, {25, 10, 3, 9, {7, 12}},
};
// clang-format on

/// A piece's area, as a share of the level's average.
constexpr float kSmallestShare = 0.55f;
constexpr float kLargestShare = 1.6f;
/// Just below the distance between two slanted lines that are two cells apart.
constexpr float kNarrowestNeck = 1.4f;
constexpr int kSmallestExtent = 2;
/// The square of the perimeter over the area: 16 for a square, 29 for a bar of 2 by 10.
constexpr float kMostSprawl = 33;
/// In cells, gaps aside. A wider first row would make the tray too small to pick from.
constexpr int kWidestTrayRow = 35;
constexpr int kCutAttempts = 60;
/// A level takes the first few, whose colours are the easiest to tell apart.
constexpr int kTextures[] = {1, 2, 3, 4, 5, 7, 6, 8, 9, 10};
constexpr std::size_t kSmallestPalette = 6;

/// The guide's pieces are low, which leaves room for its text under the tray.
Tiling guideTiling() {
    return {Outline({{0, 0}, {10, 0}, {10, 4}, {0, 4}}), Outline({{0, 4}, {2, 4}, {8, 10}, {0, 10}}),
            Outline({{2, 4}, {10, 4}, {10, 10}, {8, 10}})};
}

template <class Measure>
int sum(const Tiling& tiling, Measure measure) {
    return std::transform_reduce(tiling.begin(), tiling.end(), 0, std::plus{},
                                 [&](const Outline& piece) { return std::invoke(measure, piece); });
}

int width(const Outline& piece) { return piece.extent().x; }
int height(const Outline& piece) { return piece.extent().y; }
float averageArea(const Stretch& stretch) { return float(kSide * kSide) / float(stretch.pieces); }

/// Whether `count` pieces of a fair size could be made of it.
bool hasRoomFor(const Outline& part, int count, const Stretch& stretch) {
    const float share = part.area() / float(count) / averageArea(stretch);
    return share >= kSmallestShare && share <= kLargestShare && part.narrowest() >= kNarrowestNeck;
}

bool isHandy(const Outline& piece, const Stretch& stretch) {
    const float sprawl = piece.perimeter() * piece.perimeter() / piece.area();
    return int(piece.corners().size()) <= stretch.mostCorners && sprawl <= kMostSprawl &&
           std::min(width(piece), height(piece)) >= kSmallestExtent;
}

/// Cuts a part in two, and those again, until there are `count` pieces. Empty if no good cuts turn up.
Tiling divide(const Outline& part, int count, const Stretch& stretch, Random& random) {
    if (count == 1) return isHandy(part, stretch) ? Tiling{part} : Tiling{};
    for (int attempt = 0; attempt < kCutAttempts; ++attempt) {
        const auto halves = part.cutAtRandom(random, random.between(stretch.bends / 2, stretch.bends));
        if (!halves) continue;
        const auto& [left, right] = *halves;
        const int leftCount = std::clamp(int(std::lround(float(count) * left.area() / part.area())), 1, count - 1);
        if (!hasRoomFor(left, leftCount, stretch) || !hasRoomFor(right, count - leftCount, stretch)) continue;
        Tiling pieces = divide(left, leftCount, stretch, random);
        if (pieces.empty()) continue;
        const Tiling others = divide(right, count - leftCount, stretch, random);
        if (others.empty()) continue;
        pieces.insert(pieces.end(), others.begin(), others.end());
        return pieces;
    }
    return {};
}

/// What the player sees in the tray: the shapes, wherever they belong.
std::set<Outline> shapesOf(const Tiling& tiling, int orientation) {
    std::set<Outline> shapes;
    for (const Outline& piece : tiling) {
        const Outline turned = piece.oriented(orientation);
        shapes.insert(turned.movedBy(GridPoint{} - turned.lowerLeft()));
    }
    return shapes;
}

bool isWorthPlaying(const Tiling& tiling, const Stretch& stretch) {
    const int upright = sum(tiling, [](const Outline& piece) { return piece.slantedEdgeCount() == 0; });
    // The hint would call one of two equal pieces misplaced where it fits perfectly.
    const bool allDiffer = shapesOf(tiling, 0).size() == tiling.size();
    return !tiling.empty() && stretch.notches.holds(sum(tiling, &Outline::notchCount)) && upright <= 1 && allDiffer;
}

/// Shuffles the pieces. The widest go to the tray's second row, which has room to spare but must be the lower one.
bool arrangeTray(Tiling& tiling, Random& random) {
    shuffle(tiling, random);
    Tiling secondRow;
    while (tiling.size() > kTrayRowLength) {
        const auto flattest = std::max_element(tiling.begin(), tiling.end(), [](const Outline& a, const Outline& b) {
            return width(a) - height(a) < width(b) - height(b);
        });
        secondRow.push_back(*flattest);
        tiling.erase(flattest);
    }
    int tallest = 0;
    for (const Outline& piece : tiling) tallest = std::max(tallest, height(piece));
    const bool fits = sum(tiling, width) <= kWidestTrayRow &&
                      sum(secondRow, [&](const Outline& piece) { return height(piece) + 2 > tallest; }) == 0;
    tiling.insert(tiling.end(), secondRow.begin(), secondRow.end());
    return fits;
}

/// Pieces are hard to place when they are notched, and when no side of the board hints at where they go.
int difficulty(const Tiling& tiling) {
    return sum(tiling, [](const Outline& piece) {
        const GridPoint low = piece.lowerLeft(), high = low + piece.extent();
        const int sidesTouched = (low.x == 0) + (low.y == 0) + (high.x == kSide) + (high.y == kSide);
        return piece.notchCount() + std::max(0, 2 - sidesTouched);
    });
}

Level toLevel(const Tiling& tiling, Random& random) {
    std::vector<int> textures(kTextures, kTextures + std::max(tiling.size(), kSmallestPalette));
    shuffle(textures, random);

    std::vector<std::string> blocks;
    std::vector<Patch> picture;
    for (const Outline& piece : tiling) {
        Patch& patch = picture.emplace_back(Patch{.color = textures[blocks.size()]});
        std::vector<int> coordinates;
        for (const auto [x, y] : piece.corners()) {
            patch.corners.emplace_back(x, y);
            coordinates.insert(coordinates.end(), {x, y});
        }
        blocks.push_back(fill(R"({"t":%d,"d":%s})", patch.color, jsonList(coordinates)));
    }
    return {fill(R"({"blocks":%s})", jsonList(blocks)), picture};
}

class Generator {
public:
    explicit Generator(Random& random) : random_(random) {}

    /// False for a tiling whose pieces have been seen before.
    bool remember(const Tiling& tiling) {
        if (seen_.contains(shapesOf(tiling, 0))) return false;
        for (int orientation = 0; orientation < Outline::kOrientations; ++orientation) {
            seen_.insert(shapesOf(tiling, orientation));
        }
        return true;
    }

    std::vector<Tiling> makeStretch(const Stretch& stretch) {
        const Outline square({{0, 0}, {kSide, 0}, {kSide, kSide}, {0, kSide}});
        std::vector<Tiling> tilings;
        while (int(tilings.size()) < stretch.levels) {
            Tiling tiling = divide(square, stretch.pieces, stretch, random_);
            if (isWorthPlaying(tiling, stretch) && arrangeTray(tiling, random_) && remember(tiling)) {
                tilings.push_back(tiling);
            }
        }
        std::stable_sort(tilings.begin(), tilings.end(),
                         [](const Tiling& a, const Tiling& b) { return difficulty(a) < difficulty(b); });
        return tilings;
    }

private:
    Random& random_;
    std::set<std::set<Outline>> seen_;
};

}  // namespace

LevelSet makeTangramLevelSet(Random& random) {
    Generator generator(random);
    generator.remember(guideTiling());
    LevelSet levels{toLevel(guideTiling(), random)};
    for (const Stretch& stretch : kStretches) {
        for (const Tiling& tiling : generator.makeStretch(stretch)) levels.push_back(toLevel(tiling, random));
    }
    return levels;
}

}  // namespace quorrix::levels
