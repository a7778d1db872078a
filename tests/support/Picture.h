#pragma once

#include <functional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/draw/Image.h"

namespace quorrix {
class Node;
class Renderer;
}  // namespace quorrix

namespace quorrix::test {

/// The budget of every screen.
inline constexpr int kMostDrawCalls = 16;

/// A frame drawn on real GL, offscreen. Places are in points, with y upward as in the scene.
class Picture {
public:
    /// The running scene and the overlay, as the player would see them.
    static Picture ofScene(float pixelsPerPoint = 2);
    /// One node and its children over black, from (0, 0) to `area`.
    static Picture of(Node& node, const Size& area, float pixelsPerPoint = 1);

    Color4B at(float x, float y) const;
    Color4B at(Vec2 point) const { return at(point.x, point.y); }
    /// The pixels whose red, green and blue are each within `tolerance` of the colour's.
    int count(Color3B color, int tolerance = 0) const;
    /// The box around the pixels that differ from `background`; empty when none does.
    Rect inkBounds(Color3B background = kBlack) const;

    int drawCalls() const { return drawCalls_; }
    const Image& image() const { return image_; }

    /// Writes pictures/<name>.png in the build folder and returns its path.
    std::string save(const std::string& name) const;

private:
    Picture(const Size& area, float pixelsPerPoint, const std::function<void(Renderer&)>& draw);

    Image image_;
    float pixelsPerPoint_;
    int drawCalls_ = 0;
};

/// Whether red, green and blue are each within `tolerance`.
bool isNear(Color4B actual, Color3B expected, int tolerance = 2);

}  // namespace quorrix::test
