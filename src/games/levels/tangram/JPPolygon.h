#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/display/PolygonSprite.h"
#include "games/levels/tangram/geometry/Triangle.h"

namespace quorrix {

/// One piece of the tangram: a textured polygon whose corners lie on the board's grid.
///
/// A corner is measured in cells from the board's lower left. Its local position is in points from the middle of the
/// piece's node, and its map position in cells from the middle of the board, with the grid position added.
class JPPolygon : public Ref {
public:
    static constexpr int kBoardCells = 10;
    static constexpr float kCellSize = 24;
    static constexpr float kBoardSize = kBoardCells * kCellSize;
    /// The grid position of a piece that is not on the board.
    static constexpr Vec2 kOffBoard{-100, -100};

    /// `type` numbers the texture; without its file the piece is plain. A shadow shows as its box, in faint black.
    static Ptr<JPPolygon> create(int type, std::vector<Vec2> corners, bool shadow);
    JPPolygon(int type, std::vector<Vec2> corners, bool shadow);
    /// Takes the node out of its scene.
    ~JPPolygon() override;

    int getType() const { return type_; }
    Node* getNode() const { return node_; }

    const std::vector<Vec2>& getPoints() const { return points_; }
    void setPoints(const std::vector<Vec2>& corners, bool redraw);
    /// Replaces every corner that equals `from`, without a redraw; false when there is none.
    bool replacePoint(Vec2 from, Vec2 to);
    void enumerateAllPoints(const std::function<void(Vec2)>& callback) const;
    /// Redraws the piece from its corners.
    void updatePoints();
    /// Cuts the texture to a polygon of local positions.
    void drawSolidPoly(std::span<const Vec2> outline);

    /// In whole cells from where the corners say. Only `updateNodePosition` moves the node there.
    Vec2 getGridPosition() const { return gridPosition_; }
    void setGridPosition(Vec2 position) { gridPosition_ = position; }
    void updateNodePosition();

    /// A corner's local position.
    static Vec2 toPhysicalPoint(Vec2 corner);
    /// A corner's map position.
    Vec2 convertMapGridPos(Vec2 corner) const;
    /// The box around the corners' local positions.
    Rect getBoundBox() const;

    /// Appends the triangles that the piece is made of.
    void getTriangels(std::vector<t_points>& triangles) const;
    /// Stops at the first triangle for which the callback answers true, and tells whether there was one.
    bool loopTriangles(const std::function<bool(Vec2, Vec2, Vec2)>& callback) const;

    /// For a world point, or else a map position. The edges of the piece's triangles count as outside.
    bool containPoint(Vec2 point, bool inWorld) const;
    bool triangleContaintPoint(const t_points& triangle, Vec2 point, bool inWorld, bool inclusive) const;
    /// Appends the map positions of the corners, then those of the grid points inside, row by row.
    void getContainPoints(std::vector<Vec2>& points) const;
    /// Whether the two pieces, at their grid positions, do more than touch.
    bool isCollidedWithOther(const JPPolygon& other) const;

private:
    int type_;
    std::vector<Vec2> points_;
    bool shadow_;
    Vec2 gridPosition_ = kOffBoard;
    /// The whole shape in a darker shade, of which `face_` leaves a rim to be seen. The two share a draw call.
    Ptr<PolygonSprite> node_ = make<PolygonSprite>();
    Ptr<PolygonSprite> face_ = make<PolygonSprite>();
};

}  // namespace quorrix
