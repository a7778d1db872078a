/*
 * Checks the shipped box levels first as data, then on screen. The data test turns each level map
 * into sets of cells and compares the shapes after cropping and turning them. The chapter tests
 * run once for each chapter and play through BoxPlayer, by dragging or by hints, while they watch
 * the dialog, the stored progress and the gold.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/UserDataManager.h"
#include "games/levels/BoxPlaying.h"
#include "games/levels/box/BoxLevel.h"
#include "ui/pickers/Chapters.h"

namespace quorrix::test {
namespace {

using Cells = std::set<Cell>;

constexpr int kLevelsPerChapter = 50;
constexpr int kLevelCount = kChapterCount * kLevelsPerChapter;

template <class Map, class Test>
Cells cellsWhere(const Map& map, Test test) {
    Cells cells;
    for (const auto& [cell, value] : map) {
        if (test(value)) cells.insert(cell);
    }
    return cells;
}

// Moves the shape so that its least column and row are 0. The set must not be empty, and its first
// cell gives the left edge only because cells sort by column first.
Cells cropped(const Cells& cells) {
    const int left = cells.begin()->column;
    const int top = std::ranges::min(cells, {}, &Cell::row).row;
    Cells moved;
    for (const Cell cell : cells) moved.insert(cell + Cell{-left, -top});
    return moved;
}

/// The least of the shape's eight turns and mirror images.
Cells canonical(Cells cells) {
    Cells least = cropped(cells);
    // Mirroring and swapping the axes by turns makes a quarter turn of each pair, so eight steps
    // pass through all eight forms and end at the first.
    for (int reflection = 0; reflection < 8; ++reflection) {
        Cells next;
        for (const auto [x, y] : cells) next.insert(reflection % 2 ? Cell{y, x} : Cell{-x, y});
        cells = cropped(next);
        least = std::min(least, cells);
    }
    return least;
}

// A flood fill that erases what it reaches from the first cell; whatever is left is cut off. It
// needs a cell to start from.
bool isConnected(Cells cells) {
    for (std::vector<Cell> open{*cells.begin()}; !open.empty();) {
        const Cell cell = open.back();
        open.pop_back();
        if (!cells.erase(cell)) continue;
        for (const Cell side : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) open.push_back(cell + side);
    }
    return cells.empty();
}

TEST(BoxLevels, AreDistinctConnectedShapesCutIntoEverMorePieces) {
    Harness game;
    const Array* levels = levelsOf(shippedBoxLevels());
    ASSERT_EQ(levels->size(), kLevelCount);
    std::set<Cells> targets;
    size_t piecesBefore = 0;
    for (int index = 0; index < kLevelCount; ++index) {
        SCOPED_TRACE(index);
        const BoxLevel level = BoxLevel::read(levels->at<Dictionary>(index), index);
        ASSERT_EQ(level.map.size(), 81u);
        const Cells target = cellsWhere(level.map, [](int value) { return value != DBPMap::kWall; });
        EXPECT_TRUE(isConnected(target));
        EXPECT_TRUE(targets.insert(canonical(target)).second);

        std::set<int> colors;
        size_t covered = 0;
        for (const BoxLevel::Block& block : level.blocks) {
            const Cells boxes = cellsWhere(block.cells, [](int value) { return value == DBPBlock::kBox; });
            EXPECT_EQ(boxes, cropped(cellsWhere(level.map, [&](int value) { return value == block.color; })));
            EXPECT_TRUE(isConnected(boxes));
            EXPECT_TRUE(colors.insert(block.color).second);
            covered += boxes.size();
        }
        // Colours are distinct and each piece equals its colour's cells, so equal sums mean that
        // no free cell lacks a piece.
        EXPECT_EQ(covered, target.size());
        // The exchange stores this level's count and hands back the one before.
        EXPECT_GE(level.blocks.size(), std::exchange(piecesBefore, level.blocks.size()));
    }
    EXPECT_EQ(piecesBefore, size_t(DBPMap::kColorCount));
}

class LongBoxChapter : public testing::TestWithParam<int> {
protected:
    static void expectTrayInView(const BoxPlayer& box) {
        const float boardBottom = box.pointOf({0, DBPMap::kSide}).y;
        for (int piece = 0; piece < box->getPieceCount(); ++piece) {
            const Rect own = box->getBlock(piece).getBoundBox();
            const Node* node = box->getBlock(piece).getNode();
            // Both corners go through the node's own transform, so a scaled piece is measured as
            // it appears.
            const Vec2 low = node->convertToWorldSpace(own.origin);
            const Vec2 high = node->convertToWorldSpace(own.origin + own.size.vec());
            EXPECT_TRUE(low.x >= 8 && high.x <= 367 && low.y >= 50 && high.y <= boardBottom) << "piece " << piece;
        }
    }

    const int first_ = GetParam() * kLevelsPerChapter;
};

TEST_P(LongBoxChapter, EveryLevelIsCompletedByDragging) {
    // Progress is the last completed index: chapter 2 starts from 99 and plays 100 first, and
    // chapter 0 starts from -1.
    Harness game(Save().level(kBox, first_ - 1));
    BoxPlayer box(game, shippedBoxLevels(), first_);
    for (int level = first_; level < first_ + kLevelsPerChapter; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(box->getLevelIndex(), level);
        expectTrayInView(box);
        box.solve();
        ASSERT_EQ(game.dialog(), kNextLevelDialog);
        ASSERT_EQ(UserDataManager::getInstance()->getCurrentLevel(kBox), level);
        game.tap("btn_next");
    }
    EXPECT_EQ(game.gold(), 100 + kLevelsPerChapter * LevelScreen::kLevelGold);
}

TEST_P(LongBoxChapter, ASampleIsCompletedByHintsAlone) {
    // With the last level already completed, replays pay nothing, so the gold changes by the hints
    // alone.
    Harness game(Save().gold(1000).level(kBox, kLevelCount - 1));
    for (const int level : {first_ + 1, first_ + 24, first_ + 49}) {
        const int goldBefore = game.gold();
        BoxPlayer box(game, shippedBoxLevels(), level);
        for (int piece = 0; piece < box->getPieceCount(); ++piece) box.takeHint();
        ASSERT_EQ(game.dialog(), kNextLevelDialog) << level;
        EXPECT_EQ(game.gold(), goldBefore - box->getPieceCount() * PuzzleScreen::kHintPrice);
        game.tap("exit");
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, LongBoxChapter, testing::Range(0, kChapterCount));

}  // namespace
}  // namespace quorrix::test
