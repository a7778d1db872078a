/*
 * Pins down the exact results of the geometry beneath the pieces: cutting outlines into triangles,
 * testing points, shrinking shapes and finding overlaps. The functions differ in whether an edge
 * belongs to a shape, and these cases fix each choice. The expected lists are compared in order,
 * so a change of the order alone also fails.
 */
#include <gmock/gmock.h>

#include "games/levels/tangram/geometry/Inset.h"
#include "games/levels/tangram/geometry/SeparatingAxes.h"
#include "games/levels/tangram/geometry/Triangle.h"
#include "games/levels/tangram/geometry/Triangulate.h"

namespace quorrix::test {
namespace {

using Points = std::vector<Vec2>;

TEST(Triangulation, ClipsEarsInOrderAndKeepsWhatItFoundWhenItGivesUp) {
    // Three points a triangle. A clockwise outline is the counter-clockwise one reversed, so both
    // give this same list.
    const Points halvesOfSquare{{0, 1}, {0, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}};
    const struct {
        const char* name;
        Points contour;
        bool succeeds;
        Points triangles;
    } cases[] = {
        {"nothing", {}, false, {}},
        {"two points", {{0, 0}, {1, 0}}, false, {}},
        {"counter-clockwise", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true, halvesOfSquare},
        {"clockwise", {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, true, halvesOfSquare},
        {"a straight line", {{0, 0}, {1, 1}, {2, 2}}, false, {}},
        {"a bow tie", {{0, 0}, {2, 2}, {2, 0}, {0, 2}}, false, {{0, 2}, {2, 0}, {2, 2}}},
        {"a repeated point", {{0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}}, false, {{2, 2}, {0, 2}, {0, 0}}},
    };
    for (const auto& [name, contour, succeeds, expected] : cases) {
        Points triangles;
        EXPECT_EQ(Triangulate::Process(contour, triangles), succeeds) << name;
        // Checked after a failure too: the bow tie yields one triangle before no further ear is
        // found, and that triangle stays in the list.
        EXPECT_EQ(triangles, expected) << name;
    }
}

TEST(Triangle, TheTestsDifferOnItsEdge) {
    // The point (2, 0) lies on the side from a to b. Two of the tests count it as inside,
    // PointinTriangle1 does not.
    const Vec3 a{0, 0, 0}, b{4, 0, 0}, c{0, 4, 0}, onEdge{2, 0, 0};
    EXPECT_TRUE(Triangulate::InsideTriangle(0, 0, 4, 0, 0, 4, 2, 0));
    EXPECT_TRUE(SameSide(a, b, c, onEdge, true));
    EXPECT_FALSE(PointinTriangle1(a, b, c, onEdge));
    EXPECT_TRUE(PointinTriangle1(a, b, c, {1, 1, 0}));
    EXPECT_FALSE(PointinTriangle1(a, b, c, {3, 3, 0}));
}

TEST(Triangle, EachCornerShrinksASixthTowardsTheCentroid) {
    const t_points before{{{0, 0}, {6, 0}, {0, 3}}};
    t_points after = before;
    makeTriangeSmaller(after);
    for (std::size_t i = 0; i < before.size(); ++i) {
        // The centroid is (2, 1). Each corner moves a sixth of a unit, however far away it is, not
        // a sixth of its distance.
        EXPECT_NEAR(glm::distance(after[i], before[i] + glm::normalize(Vec2{2, 1} - before[i]) / 6.f), 0, 1e-5);
    }
}

TEST(SeparatingAxes, TouchingCountsAndEitherPolygonMayHoldTheAxis) {
    using namespace polygon_collide_calc;
    const auto square = [](float x, float y) { return Polygon(4, x, y, x + 1, y, x + 1, y + 1, x, y + 1); };
    EXPECT_TRUE(sat(square(0, 0), square(1, 0)));
    EXPECT_FALSE(sat(square(0, 0), square(2, 0)));

    const polygon triangle = Polygon(3, 0, 0, 3, 0, 0, 3);
    // Both shapes overlap along x and y, from 2 to 3. Only the slanted side x + y = 3 parts them,
    // as the nearest corner has the sum 4; it must be found from either argument.
    EXPECT_FALSE(sat(triangle, square(2, 2)));
    EXPECT_FALSE(sat(square(2, 2), triangle));
    EXPECT_TRUE(sat(triangle, square(0.5f, 0.5f)));
}

TEST(Inset, LeavesALipBelowAndNothingOfAThinShape) {
    // Each side moves in by 1 and the bottom by 2 more, to 3. A shape 3 high would have its bottom
    // at 3 above its top at 2, so nothing is left.
    EXPECT_EQ(inset(Points{{0, 0}, {9, 0}, {9, 9}, {0, 9}}, 1, 2), (Points{{1, 3}, {8, 3}, {8, 8}, {1, 8}}));
    EXPECT_EQ(inset(Points{{0, 9}, {9, 9}, {9, 0}, {0, 0}}, 1, 2), (Points{{1, 8}, {8, 8}, {8, 3}, {1, 3}}));
    EXPECT_THAT(inset(Points{{0, 0}, {9, 0}, {9, 3}, {0, 3}}, 1, 2), testing::IsEmpty());
}

}  // namespace
}  // namespace quorrix::test
