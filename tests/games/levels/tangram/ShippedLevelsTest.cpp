/*
 * Proves that the shipped levels are sound and can be won. Each piece is turned into a set of
 * quarter cells, which gives an exact answer to compare with the game's own collision test and
 * shows that the pieces tile the board. Other tests play the levels by dragging and by hints, and
 * check the tray and the number of draw calls. The quarters are exact only for edges along the
 * grid or its diagonals, which the tiling test asserts before it counts them.
 */
#include <gmock/gmock.h>

#include <bitset>
#include <set>

#include "TangramPlayer.h"
#include "data/UserDataManager.h"
#include "games/levels/tangram/TangramLevel.h"
#include "ui/pickers/Chapters.h"

namespace quorrix::test {
namespace {

constexpr int kSide = JPPolygon::kBoardCells;
constexpr int kLevels = 350;
constexpr int kLevelsPerChapter = 50;

using Pieces = std::vector<Ptr<JPPolygon>>;

Pieces shippedPieces(int level) { return readTangramLevel(levelsOf(shippedTangramLevels())->at<Dictionary>(level)); }

/// The two diagonals cut each cell into four quarters. A polygon with whole corners and edges at multiples of 45
/// degrees covers a quarter wholly or not at all, so one point of each tells exactly what it covers.
using Quarters = std::bitset<4 * kSide * kSide>;

/// Counts the edges that a ray crosses, in whole quarters of a cell's side.
bool encloses(const std::vector<Vec2>& corners, glm::ivec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Four units a cell keep all of this in whole numbers. The sample points never share a
        // height with a corner nor lie on an edge, so no tie has to be decided.
        const glm::ivec2 a = 4 * glm::ivec2(corners[i]) - point;
        const glm::ivec2 b = 4 * glm::ivec2(corners[(i + 1) % corners.size()]) - point;
        // The edge must pass the point's height, and the cross product tells whether it does so on
        // the right. For the point (2, 1) in the first cell, the right side gives 6 > -2 with b
        // above, and counts; the left side gives 2 > -6 with b below, and does not.
        if ((a.y > 0) != (b.y > 0) && (a.x * b.y > a.y * b.x) == (b.y > 0)) inside = !inside;
    }
    return inside;
}

Quarters quartersOf(const JPPolygon& piece) {
    const glm::ivec2 samples[] = {{2, 1}, {3, 2}, {2, 3}, {1, 2}};
    Quarters covered;
    for (int i = 0; i < int(covered.size()); ++i) {
        // Four bits a cell, row by row. With ten cells a side, bit 47 is quarter 3 of cell (1, 1),
        // sampled at (5, 6).
        covered[i] = encloses(piece.getPoints(), 4 * glm::ivec2(i / 4 % kSide, i / 4 / kSide) + samples[i % 4]);
    }
    return covered;
}

/// For a move that keeps them on the board.
Quarters moved(const Quarters& quarters, int x, int y) {
    // One column is 4 bits and one row 4 * kSide. A piece that left the board sideways would wrap
    // into the next row, hence the condition above.
    const int shift = 4 * (y * kSide + x);
    return shift >= 0 ? quarters << shift : quarters >> -shift;
}

bool hasOnlyGridEdges(const std::vector<Vec2>& corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 edge = glm::abs(corners[(i + 1) % corners.size()] - corners[i]);
        // Level, upright or at 45 degrees: a step of (2, 2) passes, one of (3, 2) does not.
        if (edge.x != 0 && edge.y != 0 && edge.x != edge.y) return false;
    }
    return true;
}

/// The level's shapes, wherever they lie, turned and mirrored in one of the eight ways.
auto shapesOf(const Pieces& pieces, int orientation) {
    std::set<std::set<std::pair<float, float>>> shapes;
    for (const JPPolygon* piece : pieces) {
        std::set<std::pair<float, float>> corners, shape;
        for (Vec2 corner : piece->getPoints()) {
            // Bits 1 and 2 mirror, bit 4 swaps the axes; together they give the eight
            // orientations.
            if (orientation & 1) corner.x = -corner.x;
            if (orientation & 2) corner.y = -corner.y;
            orientation & 4 ? corners.emplace(corner.y, corner.x) : corners.emplace(corner.x, corner.y);
        }
        // Measured from the smallest corner, so that the place drops out: (3, 4), (3, 6), (5, 4)
        // becomes (0, 0), (0, 2), (2, 0). The sets also drop the order of corners and pieces.
        for (const auto& [x, y] : corners) shape.emplace(x - corners.begin()->first, y - corners.begin()->second);
        shapes.insert(shape);
    }
    return shapes;
}

/// Slides each piece to every place on the board, over each other piece at its solution.
void expectExactOverlaps(int level) {
    const Pieces pieces = shippedPieces(level);
    std::vector<Quarters> covered;
    for (const JPPolygon* piece : pieces) covered.push_back(quartersOf(*piece));
    // The position is an offset from the solution, so zero puts each piece where it belongs.
    for (JPPolygon* piece : pieces) piece->setGridPosition({0, 0});

    for (std::size_t held = 0; held < pieces.size(); ++held) {
        for (int place = 0; place < 4 * kSide * kSide; ++place) {
            // Offsets run from -kSide to kSide - 1 both ways. With ten cells a side, place 0 is
            // (-10, -10) and place 210 is (0, 0).
            const int x = place % (2 * kSide) - kSide, y = place / (2 * kSide) - kSide;
            pieces[held]->setGridPosition(Vec2(x, y));
            // Also keeps the condition of moved(), which cannot shift a piece over the edge.
            if (!JigsawPuzzleWindow::isBlockInMap(*pieces[held])) continue;
            for (std::size_t other = 0; other < pieces.size(); ++other) {
                if (other == held) continue;
                ASSERT_EQ(pieces[held]->isCollidedWithOther(*pieces[other]),
                          (moved(covered[held], x, y) & covered[other]).any())
                    << "level " << level << ": piece " << held << " at " << x << ',' << y << " over " << other;
            }
        }
        // The next piece is tested against this one at its solution, so it has to go back.
        pieces[held]->setGridPosition({0, 0});
    }
}

void expectTrayFits(TangramPlayer& game) {
    const Rect board = transformRect(game.find("background")->getNodeToWorldTransform(), {{}, {336, 336}});
    // The last value is a height: starting at 8, the room ends 4 units below the board.
    const Rect room(8, 8, 375 - 16, board.minY() - 12);
    std::vector<Rect> boxes;
    for (const JPPolygon* piece : game.screen().getPieces()) {
        const Rect box = transformRect(piece->getNode()->getNodeToWorldTransform(), piece->getBoundBox());
        EXPECT_TRUE(room.contains(box.origin) && room.contains({box.maxX(), box.maxY()}));
        EXPECT_GE(std::min(box.size.width, box.size.height), 15);
        // Compares with the earlier boxes only, which covers each pair once.
        for (const Rect& other : boxes) EXPECT_FALSE(box.intersects(other));
        boxes.push_back(box);
    }
}

TEST(TangramLevels, TileTheSquareAndNeverRepeat) {
    const Harness game;
    ASSERT_EQ(levelsOf(shippedTangramLevels())->size(), kLevels);
    std::set<decltype(shapesOf({}, 0))> seen;
    std::size_t piecesBefore = 0;
    for (int level = 0; level < kLevels; ++level) {
        SCOPED_TRACE(level);
        const Pieces pieces = shippedPieces(level);
        // The exchange hands back the previous count while storing this one, so the number of
        // pieces may never fall from level to level.
        EXPECT_GE(pieces.size(), std::exchange(piecesBefore, pieces.size()));
        Quarters covered;
        for (const JPPolygon* piece : pieces) {
            ASSERT_TRUE(hasOnlyGridEdges(piece->getPoints()));
            const Quarters quarters = quartersOf(*piece);
            // At least five cells a piece.
            EXPECT_GE(quarters.count(), 4u * 5);
            EXPECT_TRUE((covered & quarters).none());
            covered |= quarters;
        }
        // No overlap above and no gap here: together they mean an exact tiling.
        EXPECT_TRUE(covered.all());
        EXPECT_FALSE(seen.contains(shapesOf(pieces, 0)));
        // Stores all eight orientations, so that a later level is found by its plain shapes even
        // if it is only a turned or mirrored copy.
        for (int orientation = 0; orientation < 8; ++orientation) seen.insert(shapesOf(pieces, orientation));
    }
}

class LongTangramChapter : public testing::TestWithParam<int> {
protected:
    const int first_ = GetParam() * kLevelsPerChapter;
    const int end_ = first_ + kLevelsPerChapter;
};

TEST_P(LongTangramChapter, OverlapsAreJudgedExactly) {
    const Harness game;
    for (int level = first_; level < end_; ++level) expectExactOverlaps(level);
}

TEST_P(LongTangramChapter, EveryLevelIsSolvedByDragging) {
    // The level before the chapter counts as completed, which opens its first one; for the first
    // chapter that is -1, none at all.
    TangramPlayer game(Save().gold(0).level(kTangram, first_ - 1));
    game.openShipped(first_);
    for (int level = first_; level < end_; ++level) {
        SCOPED_TRACE(level);
        // Confirms that the button of the last round led to the very next level.
        ASSERT_EQ(game.screen().getLevelIndex(), level);
        expectTrayFits(game);
        game.solve();
        ASSERT_TRUE(game.hasWon()) << game.places();
        game.tap("btn_next");
    }
    EXPECT_EQ(UserDataManager::getInstance()->getCurrentLevel(kTangram), end_ - 1);
    EXPECT_EQ(game.gold(), 10 * kLevelsPerChapter);
    // After the last level there is no next one, so the game screen has closed.
    EXPECT_EQ(game.page<JigsawPuzzleWindow>() == nullptr, end_ == kLevels);
}

INSTANTIATE_TEST_SUITE_P(Long, LongTangramChapter, testing::Range(0, kChapterCount));

TEST(TangramLevels, ASampleIsSolvedByHintsAlone) {
    TangramPlayer game(Save().gold(10000).level(kTangram, kLevels - 1));
    for (const int level : {1, 77, 160, 222, 349}) {
        game.openShipped(level);
        const int pieces = game.screen().getPieceCount(), gold = game.gold();
        for (int hint = 0; hint < pieces; ++hint) {
            game.tap("btn_tip");
            game.step(2);
        }
        ASSERT_TRUE(game.hasWon()) << level;
        // All levels count as completed from the start, so the win pays nothing and only the hints
        // change the gold.
        EXPECT_EQ(game.gold(), gold - 25 * pieces);
        game.tap("exit");
    }
}

TEST(TangramLevels, TheLargestStaysWithinTheDrawCalls) {
    TangramPlayer game;
    game.openShipped(kLevels - 1);
    const int last = game.screen().getPieceCount() - 1;
    // Leaves one piece out, as a full board would win before the held piece could be drawn.
    for (int piece = 0; piece < last; ++piece) game.put(piece);
    game.tap("btn_pause");
    EXPECT_LE(game.picture().drawCalls(), kMostDrawCalls);
    game.tap("back");
    game.press(game.gripOf(last));
    // A little off the exact place, so the release below also has to snap the piece home.
    game.move(game.fingerFor(last) + Vec2{6, 9});
    EXPECT_LE(game.picture("tangram_held").drawCalls(), kMostDrawCalls);
    game.release();
    ASSERT_TRUE(game.waitUntil([&] { return game.hasWon(); }));
    game.settle();
    EXPECT_LE(game.picture("tangram_won").drawCalls(), kMostDrawCalls);
}

}  // namespace
}  // namespace quorrix::test
