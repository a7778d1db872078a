#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Numbers.h"
#include "engine/draw/Renderer.h"
#include "engine/text/Label.h"

namespace quorrix {
namespace {

constexpr float kLargestPixelsPerEm = 400;
/// Below this size, letters that were moved to whole pixels would look unevenly spaced.
constexpr float kFinelyPlacedBelow = 32;
constexpr float kPlacesPerPixel = 3;

/// The density to render glyphs at. It follows the node's scale only in steps, or a label that grows or shrinks would
/// have all its glyphs rendered anew in every frame.
float densityFor(const Renderer& renderer, const Mat4& world) {
    constexpr float kStepsPerDoubling = 2;
    constexpr float kSmallestScale = 0.25f, kLargestScale = 8;
    const float screen = renderer.pixelsPerUnit(Mat4{1});
    const float scale = std::clamp(renderer.pixelsPerUnit(world) / screen, kSmallestScale, kLargestScale);
    return screen * std::exp2(std::round(std::log2(scale) * kStepsPerDoubling) / kStepsPerDoubling);
}

/// Lays the glyphs' pixels exactly onto the screen's, if they are upright and all but the same size.
Mat4 snappedToPixels(const Renderer& renderer, const Mat4& world, float density) {
    constexpr float kSpan = 100;
    constexpr float kTolerance = 0.005f;
    const Vec2 origin = renderer.toPixels(world, {0, 0});
    const Vec2 right = (renderer.toPixels(world, {kSpan, 0}) - origin) / (kSpan * density);
    const Vec2 up = (renderer.toPixels(world, {0, kSpan}) - origin) / (kSpan * density);
    if (glm::distance(right, {1, 0}) > kTolerance || glm::distance(up, {0, 1}) > kTolerance) return world;
    const Vec2 nudge = (glm::round(origin) - origin) / density;
    return glm::translate(glm::scale(world, {1 / right.x, 1 / up.y, 1}), {nudge, 0});
}

}  // namespace

void Label::draw(Renderer& renderer, const Mat4& world) {
    if (layout_.letters.empty() || !renderer.mayBeVisible(world, reach())) return;
    const std::optional<float> fixedPixelsPerEm = font_->fixedPixelsPerEm();
    const float density = fixedPixelsPerEm ? *fixedPixelsPerEm / fontSize_
                                           : std::min(densityFor(renderer, world), kLargestPixelsPerEm / fontSize_);
    if (!(density > 0)) return;
    if (density != mesh_.pixelsPerPoint) buildMesh(density);

    if (clipsMargin_) {
        const Quad box{{0, 0}, layout_.size.vec(), {}, {}};
        renderer.beginMask(false, 1);
        renderer.drawQuads({}, world, {&box, 1}, {});
        renderer.beginClipped();
    }
    drawMesh(renderer, snappedToPixels(renderer, world, density));
    if (clipsMargin_) renderer.endClip();
}

/// A rectangle that is sure to hold the letters and their effects.
Rect Label::reach() const {
    float margin = 2 * fontSize_;
    if (shadow_) margin += glm::length(shadow_->offset) + shadow_->blur;
    if (halo_) margin += halo_->outline + halo_->blur;
    const Rect& pens = layout_.penBounds;
    return {pens.origin - margin, {pens.size.width + 2 * margin, pens.size.height + 2 * margin}};
}

void Label::buildMesh(float pixelsPerPoint) {
    mesh_.pixelsPerPoint = pixelsPerPoint;
    // A page that fills up midway costs one more try on the fresh page; a text that fills that too is made coarser.
    if (buildOnOnePage(pixelsPerPoint)) return;
    while (!buildOnOnePage(pixelsPerPoint)) pixelsPerPoint /= 2;
}

bool Label::buildOnOnePage(float density) {
    mesh_.texture = font_->texture();
    buildQuads(mesh_.shadow, shadow_, density);
    buildQuads(mesh_.halo, font_->fixedPixelsPerEm() ? std::nullopt : halo_, density);
    buildQuads(mesh_.letters, Effect{}, density);
    return font_->texture() == mesh_.texture;
}

void Label::buildQuads(std::vector<Quad>& quads, const std::optional<Effect>& effect, float density) {
    quads.clear();
    if (!effect) return;
    GlyphStyle style{fontSize_ * density, 0, effect->outline * density, saturate<int>(effect->blur * density + 0.5f)};
    const bool placesFinely = style.pixelsPerEm < kFinelyPlacedBelow && !font_->fixedPixelsPerEm();
    const float places = placesFinely ? kPlacesPerPixel : 1;
    const Vec2 extent(mesh_.texture->pixelSize().width, mesh_.texture->pixelSize().height);

    for (const auto& [character, pen] : layout_.letters) {
        const Vec2 exact = (pen + effect->offset) * density;
        const float place = std::round(exact.x * places);
        const Vec2 pixel{std::floor(place / places), std::round(exact.y)};
        style.shift = (place - pixel.x * places) / places;
        const auto [area, left, top] = font_->glyph(character, style);
        if (area.empty()) continue;
        const Vec2 bottomLeft = pixel + Vec2(left, top - area.height);
        quads.push_back({bottomLeft / density, (bottomLeft + Vec2(area.width, area.height)) / density,
                         Vec2(area.x, area.y + area.height) / extent, Vec2(area.x + area.width, area.y) / extent});
    }
}

void Label::drawMesh(Renderer& renderer, const Mat4& world) const {
    const Material glyphs = material(mesh_.texture);
    const Color4B fade = withAlpha(kWhite, getDisplayedOpacity());
    if (shadow_) renderer.drawQuads(glyphs, world, mesh_.shadow, modulate(shadow_->color, fade));
    if (halo_) renderer.drawQuads(glyphs, world, mesh_.halo, modulate(halo_->color, fade));
    renderer.drawQuads(glyphs, world, mesh_.letters, modulate(textColor_, tint()));
}

}  // namespace quorrix
