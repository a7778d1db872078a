/*
 * Makes the box puzzle's levels by drawing at random and throwing away what does not fit. A target
 * is drawn first, then cut into pieces, and a cut is kept when its notches are in range and some
 * order of the pieces suits the tray. Each stretch gathers its drafts, sorts them by effort and
 * only then colours them. One Random runs through all of it, so adding, dropping or reordering a
 * single draw can change the levels that come after.
 */
#include "levels/box/BoxLevels.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <string_view>

#include "engine/base/Text.h"
#include "games/common/level/Tray.h"
#include "levels/Chance.h"
#include "levels/box/Targets.h"
#include "levels/box/Tilings.h"

namespace quorrix::levels {
namespace {

/// A run of levels of one kind.
struct Stretch {
    int levels;
    int pieces;
    int smallestPiece;
    int largestPiece;
    /// Over all pieces.
    int fewestNotches;
    int mostNotches;
    bool holes;
};

// clang-format off
constexpr Stretch kStretches[] = {
    // The guide's level and the first three lines make the first chapter; every two lines after them another.
    { 5, 3, 3, 5,  1,  3, false},
    {19, 4, 3, 5,  2,  5, false},
    {25, 5, 3, 5,  4,  6, false},
    {25, 5, 4, 6,  7,  9, false},
    {25, 6, 4, 5,  7,  9, false},
    {25, 6, 4, 6,  9, 11, true},
    {25, 6, 5, 6, 11, 14, true},
    {25, 7, 4, 6, 11, 13, true},
    {25, 7, 5, 6, 13, 15, true},
    {25, 8, 4, 6, 13, 15, true},
    {25, 8, 5, 6, 15, 17, true},
    {25, 8, 5, 7, 17, 20, true},
    {25, 9, 4, 6, 17, 19, true},
    {25, 9, 5, 6, 19, 21, true},
    {25, 9, 5, 7, 21, 27, true},
};

constexpr std::string_view kGuideLevel = "112"
                                         "122"
                                         "333";
// clang-format on
constexpr int kGuideSide = 3;

constexpr int kCutsPerTarget = 6;
/// The last two of the nine colours are paler, and only used when the others have run out.
constexpr int kBrightColors = 7;
constexpr int kWall = -2;

constexpr float kCellSize = 24;
constexpr int kTrayRowLength = 6;
constexpr float kNarrowestWindow = 375;
constexpr float kSmallestTrayScale = 0.38f;
constexpr int kTrayOrdersToTry = 40;

struct Draft {
    Region target;
    /// In the order of the tray.
    Tiling pieces;
    int effort = 0;
};

/// Whether the pieces stay large enough to take, with a cell's width between any two.
bool suitsTray(const Tiling& pieces) {
    std::vector<Size> sizes;
    for (const Region& piece : pieces) sizes.push_back({piece.width() * kCellSize, piece.height() * kCellSize});
    const Tray tray = layOutTray(sizes, kTrayRowLength, kNarrowestWindow);
    for (size_t a = 0; a < sizes.size(); ++a) {
        for (size_t b = 0; b < a; ++b) {
            // The centres are in the scaled tray, so dividing by the scale brings them back to the
            // units of the sizes.
            const Vec2 distance = glm::abs(tray.centers[a] - tray.centers[b]) / tray.scale;
            const Vec2 gap = distance - (sizes[a].vec() + sizes[b].vec()) / 2.f;
            // One axis is enough to keep two boxes apart, hence the larger gap. Boxes 48 wide with
            // centres 72 apart leave 72 - 48 = 24, which just passes; rounding keeps a tiny float
            // error from failing it.
            if (std::round(std::max(gap.x, gap.y)) < kCellSize) return false;
        }
    }
    return tray.scale >= kSmallestTrayScale;
}

// Leaves the pieces in the first order that suits, which becomes the order of the level's blocks.
bool orderForTray(Tiling& pieces, Random& random) {
    for (int order = 0; order < kTrayOrdersToTry; ++order) {
        shuffle(pieces, random);
        if (suitsTray(pieces)) return true;
    }
    return false;
}

/// Piece sizes that add up to `area`; none when there are no such sizes.
std::vector<int> shareOut(int area, const Stretch& stretch, Random& random) {
    // Every piece starts at the smallest size and the rest is dealt out cell by cell: an area of
    // 11 for 3 pieces of 3 to 5 leaves 2 spare.
    int spare = area - stretch.pieces * stretch.smallestPiece;
    if (spare < 0 || area > stretch.pieces * stretch.largestPiece) return {};
    std::vector<int> sizes(stretch.pieces, stretch.smallestPiece);
    while (spare > 0) {
        int& size = sizes[random.between(0, stretch.pieces - 1)];
        // A full piece costs a draw but takes no cell. There is room for all the spare cells, as
        // the area was checked against the largest sizes.
        if (size == stretch.largestPiece) continue;
        ++size;
        --spare;
    }
    return sizes;
}

bool isAwkwardEnough(const Tiling& pieces, const Stretch& stretch) {
    int notches = 0;
    for (const Region& piece : pieces) notches += piece.notches();
    return notches >= stretch.fewestNotches && notches <= stretch.mostNotches;
}

std::optional<Draft> tryLevel(const Stretch& stretch, const std::set<std::string>& usedTargets, Random& random) {
    const int area = random.between(stretch.pieces * stretch.smallestPiece, stretch.pieces * stretch.largestPiece);
    const std::optional<Region> target = makeTarget(random, area, stretch.holes);
    if (!target || usedTargets.contains(target->shapeKey())) return std::nullopt;
    for (int cut = 0; cut < kCutsPerTarget; ++cut) {
        const std::vector<int> sizes = shareOut(target->size(), stretch, random);
        // The target can be smaller than the area asked for, because a symmetric bite takes
        // several cells at once. If it is too small for the pieces now, another cut would not
        // help.
        if (sizes.empty()) break;
        std::optional<Tiling> pieces = cutUp(*target, sizes, random);
        if (pieces && isAwkwardEnough(*pieces, stretch) && orderForTray(*pieces, random)) {
            return Draft{*target, *pieces, effortOf(*target, *pieces)};
        }
    }
    return std::nullopt;
}

Draft guideLevel() {
    // Centres the 3 x 3 square: (9 - 3) / 2 = 3, so it fills columns and rows 3 to 5.
    constexpr int kMargin = (Region::kSide - kGuideSide) / 2;
    Draft draft{.target = {}, .pieces = Tiling(kGuideSide)};
    for (int index = 0; index < int(kGuideLevel.size()); ++index) {
        const Cell cell{kMargin + index % kGuideSide, kMargin + index / kGuideSide};
        draft.target.add(cell);
        draft.pieces[kGuideLevel[index] - '1'].add(cell);
    }
    return draft;
}

// The bounding box goes out row by row as 1 or 0: the guide's first piece gives w 2, h 2 and d
// [1,1,1,0].
std::string blockJson(const Region& piece, int color) {
    const Region shape = piece.cropped();
    std::vector<int> boxes;
    for (const Cell cell : Region::rectangle(shape.width(), shape.height()).cells()) boxes.push_back(shape.has(cell));
    return fill(R"({"t":%d,"w":%d,"h":%d,"d":%s})", color, shape.width(), shape.height(), jsonList(boxes));
}

Patch patchOf(Cell cell, int color) {
    // Rows count downwards and y upwards: row 0 spans y from 9 to 10, row 8 from 1 to 2.
    const Vec2 corner(cell.column, Region::kSide - cell.row);
    return {{corner, corner + Vec2(1, 0), corner + Vec2(1, 1), corner + Vec2(0, 1)}, color};
}

Level colourIn(const Draft& draft, Random& random) {
    // Up to seven pieces draw from the bright colours alone, while eight pieces share out 1 to 8.
    // No colour comes twice in a level.
    std::vector<int> colors(std::max<size_t>(draft.pieces.size(), kBrightColors));
    std::iota(colors.begin(), colors.end(), 1);
    shuffle(colors, random);

    Level level;
    std::vector<int> map(Region::kSide * Region::kSide, kWall);
    std::vector<std::string> blocks;
    for (const Region& piece : draft.pieces) {
        const int color = colors[blocks.size()];
        blocks.push_back(blockJson(piece, color));
        for (const Cell cell : piece.cells()) {
            map[cell.row * Region::kSide + cell.column] = color;
            level.picture.push_back(patchOf(cell, color));
        }
    }
    level.json = fill(R"({"map":%s,"blocks":%s})", jsonList(map), jsonList(blocks));
    return level;
}

}  // namespace

LevelSet makeBoxLevelSet(Random& random) {
    const Draft guide = guideLevel();
    LevelSet levels{colourIn(guide, random)};
    // The guide's square counts as used; the first stretch could otherwise draw it again, as its
    // areas start at 9.
    std::set<std::string> usedTargets{guide.target.shapeKey()};
    for (const Stretch& stretch : kStretches) {
        std::vector<Draft> drafts;
        while (int(drafts.size()) < stretch.levels) {
            const std::optional<Draft> draft = tryLevel(stretch, usedTargets, random);
            if (!draft) continue;
            usedTargets.insert(draft->target.shapeKey());
            drafts.push_back(*draft);
        }
        // Stable, so that drafts of equal effort keep the order they were made in, whatever the
        // standard library.
        std::ranges::stable_sort(drafts, {}, &Draft::effort);
        for (const Draft& draft : drafts) levels.push_back(colourIn(draft, random));
    }
    return levels;
}

}  // namespace quorrix::levels
