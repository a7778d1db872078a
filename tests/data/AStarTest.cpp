/*
 * Checks a grid path search on small maps drawn as strings, where # is a wall and other characters
 * are free. A finder is built on one map, asked for a way, and its path is turned into text to
 * compare; on random maps the tests check the rules a path must keep instead. An empty text means
 * that no way was found.
 */
#include <gmock/gmock.h>
#include <cstdlib>

#include "data/AStar.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

namespace quorrix::test {
namespace {

using Grid = std::vector<std::string>;

AStar finderFor(const Grid& grid) {
    AStar finder;
    // The lambda holds its own copy of the grid, because the finder outlives this call. at()
    // throws if the search asks about a cell outside the map.
    finder.Init(int(grid[0].size()), int(grid.size()), [grid](int x, int y) { return grid.at(y).at(x) != '#'; });
    return finder;
}

std::string way(AStar& finder, POINT from, POINT to) {
    finder.Find(from.x, from.y, to.x, to.y);
    std::string text;
    for (const POINT p : finder.path()) text += concat(text.empty() ? "" : " ", p.x, ",", p.y);
    return text;
}

TEST(AStar, FindsStraightenedWays) {
    const Grid open(5, ".....");
    const struct {
        Grid grid;
        POINT from, to;
        const char* way;
    } rows[] = {
        {open, {0, 0}, {4, 2}, "0,0 1,1 2,1 3,2 4,2"},
        {open, {0, 0}, {1, 1}, "0,0 1,1"},
        {open, {2, 2}, {2, 2}, "2,2"},
        {{"...", ".#.", "..."}, {0, 0}, {2, 2}, "0,0 1,0 2,0 2,1 2,2"},
        {{".#", "#."}, {0, 0}, {1, 1}, ""},
        {{".#"}, {0, 0}, {1, 0}, ""},
        {open, {-1, 0}, {1, 1}, ""},
        {open, {0, 0}, {5, 0}, ""},
    };
    for (const auto& row : rows) {
        AStar finder = finderFor(row.grid);
        EXPECT_EQ(way(finder, row.from, row.to), row.way);
    }
}

TEST(AStar, ServesAnyNumberOfSearchesOnALargeGrid) {
    Grid grid(250, std::string(250, '.'));
    grid[248][249] = grid[249][248] = '#';
    AStar finder = finderFor(grid);
    EXPECT_EQ(way(finder, {0, 0}, {2, 0}), "0,0 1,0 2,0");
    // Both straight entries to the corner are walled and the diagonal would cut between them, so
    // this search must give up without spoiling the next one on the same finder.
    EXPECT_EQ(way(finder, {0, 0}, {249, 249}), "");
    EXPECT_EQ(way(finder, {2, 0}, {0, 0}), "2,0 1,0 0,0");
}

TEST(AStar, EveryWayIsAChainOfFreeNeighboursThatCutsNoCorner) {
    Random random(1);
    int found = 0;
    for (int round = 0; round < 200; ++round) {
        Grid grid(12, std::string(12, '.'));
        for (int wall = 0; wall < 35; ++wall) grid[random.between(0, 11)][random.between(0, 11)] = '#';
        grid[0][0] = '.';
        AStar finder = finderFor(grid);
        finder.Find(0, 0, 11, 11);
        const AStar::Path& path = finder.path();
        if (path.empty()) continue;
        ++found;
        EXPECT_TRUE(path.front() == (POINT{0, 0}) && path.back() == (POINT{11, 11}));
        for (size_t i = 1; i < path.size(); ++i) {
            const POINT a = path[i - 1];
            const POINT b = path[i];
            EXPECT_EQ(std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)), 1);
            // On a straight step the last two cells are b and a themselves; on a diagonal step
            // they are the two cells beside it.
            EXPECT_EQ(concat(grid[b.y][b.x], grid[a.y][b.x], grid[b.y][a.x]), "...");
        }
    }
    // Rounds without a way are skipped, so this keeps the test from passing on empty results
    // alone.
    EXPECT_GT(found, 50);
}

}  // namespace
}  // namespace quorrix::test
