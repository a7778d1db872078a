#pragma once

#include <box2d/b2_shape.h>

#include <memory>
#include <vector>

#include "engine/base/Geometry.h"

/// Shapes from unchecked numbers, in meters. Each is null where the numbers make no shape that Box2D can work with.
namespace quorrix::JXANIM::physics {

/// Centred on the body, like the circle. A side or a radius of 0 or less stands for a centimeter.
std::unique_ptr<b2Shape> makeBox(Size size);
std::unique_ptr<b2Shape> makeCircle(float radius);
/// The convex hull of at most `b2_maxPolygonVertices` points.
std::unique_ptr<b2Shape> makePolygon(std::vector<b2Vec2> points);
/// An open line through the points that stops bodies on both of its sides.
std::unique_ptr<b2Shape> makeChain(const std::vector<b2Vec2>& points);

}  // namespace quorrix::JXANIM::physics
