/*
 * Checks single pieces without a level around them: when two collide, which grid points they list
 * and where they take a touch. Corners are given in cells, and the grid position shifts a piece on
 * the board. Collisions must allow pieces to touch, yet notice the smallest overlap that whole
 * corners and slanted edges can produce.
 */
#include <gmock/gmock.h>

#include "games/levels/tangram/JPPolygon.h"
#include "support/Harness.h"

namespace quorrix::test {
namespace {

using Points = std::vector<Vec2>;

class TangramPiece : public testing::Test {
protected:
    static Ptr<JPPolygon> pieceOf(Points corners, Vec2 gridPosition = {}) {
        const Ptr<JPPolygon> piece = JPPolygon::create(1, std::move(corners), false);
        piece->setGridPosition(gridPosition);
        return piece;
    }
    static Points square(float x, float y, float side) {
        return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
    }

    /// For the search paths, on which the textures lie.
    Harness game_;
};

TEST_F(TangramPiece, CollidesOnlyWhenItDoesMoreThanTouch) {
    const struct {
        const char* name;
        Vec2 corner;
        bool collides;
    } neighbours[] = {
        {"the same place", {0, 0}, true}, {"a shared edge", {2, 0}, false}, {"a shared corner", {2, 2}, false},
        {"0.2 inside", {1.8f, 0}, true},  {"0.1 inside", {1.9f, 0}, false},
    };
    const Ptr<JPPolygon> piece = pieceOf(square(0, 0, 2));
    for (const auto& [name, corner, collides] : neighbours) {
        EXPECT_EQ(piece->isCollidedWithOther(*pieceOf(square(corner.x, corner.y, 2))), collides) << name;
    }
    // Two points span no triangle, so there is nothing to collide with.
    EXPECT_FALSE(pieceOf({{0, 0}, {2, 2}})->isCollidedWithOther(*piece));
}

TEST_F(TangramPiece, AnOverlapOfAQuarterCellIsNotShrunkAway) {
    // Moved by (2, 1), its slanted edge runs from (2, 4) to (4, 6). It cuts off the triangle (3,
    // 5), (4, 5), (3.5, 5.5) of the other piece, a quarter of a cell.
    const Ptr<JPPolygon> one = pieceOf({{0, 0}, {6, 0}, {6, 2}, {4, 2}, {4, 5}, {2, 5}, {0, 3}}, {2, 1});
    const Ptr<JPPolygon> other = pieceOf({{0, 3}, {2, 5}, {4, 5}, {2, 7}, {2, 10}, {0, 10}});
    EXPECT_TRUE(one->isCollidedWithOther(*other));
    EXPECT_TRUE(other->isCollidedWithOther(*one));
}

TEST_F(TangramPiece, ListsItsCornersAndTheGridPointsInsideItsTriangles) {
    Points points;
    pieceOf(square(2, 2, 3), {5, 5})->getContainPoints(points);
    // The four corners come first. (4, 3) and (3, 4) are missing because they lie on the diagonal
    // between the two triangles, inside neither. The grid position does not shift the points.
    EXPECT_EQ(points, (Points{{2, 2}, {5, 2}, {5, 5}, {2, 5}, {3, 3}, {4, 4}}));
}

TEST_F(TangramPiece, IsHitWhereItIsDrawn) {
    const Ptr<JPPolygon> piece = pieceOf({{0, 0}, {10, 0}, {0, 10}});
    EXPECT_EQ(piece->getBoundBox(), Rect(-120, -120, 240, 240));
    piece->getNode()->setPosition(120, 120);
    piece->getNode()->setScale(0.5f);

    const Picture picture = Picture::of(*piece->getNode(), {240, 240});
    EXPECT_EQ(picture.drawCalls(), 1);
    // At half size around (120, 120), the point (80, 80) is (-80, -80) in the piece, below its
    // slanted side x + y = 0. (40, 40) becomes (-160, -160), outside the box, and (130, 130)
    // becomes (20, 20), beyond the slanted side.
    for (const auto& [point, inside] : {std::pair{Vec2{80, 80}, true}, {{40, 40}, false}, {{130, 130}, false}}) {
        EXPECT_EQ(piece->containPoint(point, true), inside);
        EXPECT_EQ(picture.at(point).rgb() != kBlack, inside);
    }
}

}  // namespace
}  // namespace quorrix::test
