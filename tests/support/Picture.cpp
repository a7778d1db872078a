/*
 * Draws a scene or a node into an offscreen target and keeps the pixels for tests to query. Both
 * factories end in the one constructor, which sets up the target and the renderer, runs the given
 * draw function, notes the draw calls and reads the image back. The queries at() and inkBounds()
 * convert between points with y upward and image rows that count downward.
 */
#include "support/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/draw/RenderTarget.h"
#include "engine/draw/Renderer.h"
#include "engine/nodes/Director.h"
#include "support/Paths.h"

namespace quorrix::test {
namespace {

/// A screen has no use for the alpha that some blend pairs leave behind.
void makeOpaque(Renderer& renderer, const Size& area) {
    constexpr int kOneMinusDestinationAlpha = 773;
    const Quad everything{{0, 0}, area.vec(), {}, {}};
    renderer.begin(renderer.view(), std::nullopt);
    // Black adds nothing to the colours, while an alpha of a grows by 1 - a: 0.25 gains 0.75 and
    // ends at 1.
    renderer.drawQuads({.blend = {kOneMinusDestinationAlpha, Blend::kOne}}, Mat4{1}, {&everything, 1},
                       withAlpha(kBlack));
    renderer.end();
}

}  // namespace

Picture::Picture(const Size& area, float pixelsPerPoint, const std::function<void(Renderer&)>& draw)
    : pixelsPerPoint_(pixelsPerPoint) {
    const auto toPixels = [pixelsPerPoint](float points) {
        return static_cast<int>(std::lround(points * pixelsPerPoint));
    };
    RenderTarget target({toPixels(area.width), toPixels(area.height)});
    Renderer renderer;
    renderer.begin({flatProjection(area), target.area(), &target}, withAlpha(kBlack));
    draw(renderer);
    renderer.end();
    // Read before makeOpaque(), so that its extra quad has no influence on the count.
    drawCalls_ = renderer.drawCalls();
    makeOpaque(renderer, area);
    image_ = renderer.readPixels();
}

Picture Picture::ofScene(float pixelsPerPoint) {
    Director& director = Director::getInstance();
    return {director.getWinSize(), pixelsPerPoint, [&director](Renderer& renderer) { director.draw(renderer); }};
}

Picture Picture::of(Node& node, const Size& area, float pixelsPerPoint) {
    return {area, pixelsPerPoint, [&node](Renderer& renderer) { node.visit(renderer, Mat4{1}); }};
}

Color4B Picture::at(float x, float y) const {
    const auto toPixel = [this](float points) { return static_cast<int>(std::floor(points * pixelsPerPoint_)); };
    // Row 0 is the top one: with 2 pixels per point and 200 rows, y 10 is pixel 20 from below,
    // which is row 179.
    return image_.pixel(toPixel(x), image_.height() - 1 - toPixel(y));
}

int Picture::count(Color3B color, int tolerance) const {
    int found = 0;
    for (int y = 0; y < image_.height(); ++y) {
        for (int x = 0; x < image_.width(); ++x) found += isNear(image_.pixel(x, y), color, tolerance);
    }
    return found;
}

Rect Picture::inkBounds(Color3B background) const {
    // The box starts inside out, so the first differing pixel sets all four sides; if `right`
    // stays 0, there was none.
    int left = image_.width(), top = image_.height(), right = 0, bottom = 0;
    for (int y = 0; y < image_.height(); ++y) {
        for (int x = 0; x < image_.width(); ++x) {
            if (isNear(image_.pixel(x, y), background)) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            // One past the pixel, so that a single pixel has a width of 1.
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right == 0) return {};
    const Vec2 size = Vec2(right - left, bottom - top) / pixelsPerPoint_;
    return {Vec2(left, image_.height() - bottom) / pixelsPerPoint_, {size.x, size.y}};
}

std::string Picture::save(const std::string& name) const {
    const std::string path = buildFolder() + "/pictures/" + name + ".png";
    return image_.savePng(path) ? path : "";
}

bool isNear(Color4B actual, Color3B expected, int tolerance) {
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

}  // namespace quorrix::test
