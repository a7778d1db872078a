/*
 * Turns submitted triangles, quads and models into premultiplied vertices in clip space, then has
 * them sorted, culled, batched and painted. A draw call settles its blending in a Paint, projects
 * its vertices with the current view, and passes both to the recorder through prepare and commit.
 * Nothing is painted until end, which runs the recorded items through the later stages. Because
 * projection happens on submission, begin or switchView must set the view before the draws that
 * depend on it. All stages share the state of one Pass.
 */
#include "engine/draw/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/draw/RenderTarget.h"
#include "engine/draw/Surface.h"
#include "engine/draw/pass/Batcher.h"
#include "engine/draw/pass/Culler.h"
#include "engine/draw/pass/Painter.h"
#include "engine/draw/pass/Recorder.h"

namespace quorrix {
namespace {

// GL numbers its colour and alpha factors from 768 to 775 without a gap, so a range check covers
// them. Zero and one lie outside that range and are compared separately. 776, for example, is
// refused, and the Paint then falls back to normal blending.
bool isKnownFactor(int factor) {
    constexpr int kSourceColor = 768;
    constexpr int kOneMinusDestinationColor = 775;
    return factor == Blend::kZero || factor == Blend::kOne ||
           (factor >= kSourceColor && factor <= kOneMinusDestinationColor);
}

// Clearing fills the whole target, so a backdrop may replace it only when the viewport is exactly
// as large. Otherwise the colour would spill over pixels outside the viewport.
bool coversItsTarget(const View& view) {
    if (view.target) return view.viewport == view.target->area();
    const PixelSize size = Surface::current() ? Surface::current()->pixelSize() : PixelSize{};
    return view.viewport == PixelRect{0, 0, size.width, size.height};
}

/// A material as GL will get it, with the way from straight colours to the premultiplied ones that go with it.
class Paint {
public:
    // The steps depend on their order. Unknown factors and masks fall back to normal blending
    // first. Source alpha then becomes one, since the colours are already multiplied by alpha and
    // would otherwise be multiplied twice. Only after that is the result compared with the
    // additive blend.
    Paint(const Material& material, bool masking) : material_(material) {
        Blend& blend = material_.blend;
        if (masking || !isKnownFactor(blend.source) || !isKnownFactor(blend.destination)) blend = kBlendNormal;
        if (blend.source == Blend::kSourceAlpha) blend.source = Blend::kOne;
        // Adding is normal blending of a colour without alpha, so it can share a draw call with its neighbours.
        adds_ = blend == kBlendAdditive && !material.shader;
        if (adds_) blend = kBlendNormal;
    }

    const Material& material() const { return material_; }
    // Expects the straight tint. Zero alpha premultiplies to zero in every channel, which normal
    // blending adds without effect. Other blends and custom shaders may still change the target,
    // so they are never skipped.
    bool leavesNoTrace(Color4B tint) const {
        return tint.a == 0 && material_.blend == kBlendNormal && !material_.shader;
    }
    // An adding colour keeps its scaled red, green and blue but gets alpha 0, so normal blending
    // leaves the ground at full strength. For example, (200, 100, 50) at alpha 128 becomes about
    // (100, 50, 25) with alpha 0.
    Color4B premultiplied(Color4B color) const {
        return modulate(color, {color.a, color.a, color.a, static_cast<std::uint8_t>(adds_ ? 0 : 255)});
    }
    /// Where the texture is opaque.
    bool hidesWhatIsUnder(Color4B premultiplied) const {
        // Adding colours also carry the normal blend here, but their premultiplied alpha is 0, so
        // they fail the first test. A straight colour must not be passed in.
        return premultiplied.a == 255 && material_.blend == kBlendNormal && !material_.shader;
    }
    /// Spares GL the blending, which in software is much of the cost of a background.
    void noteOpaqueColor() {
        // The caller must have found the premultiplied alpha to be 255. A texture or a shader
        // could still yield transparent pixels, so either one keeps the blending.
        if (!material_.texture && !material_.shader && material_.blend == kBlendNormal) material_.blend = kBlendReplace;
    }

private:
    Material material_;
    bool adds_ = false;
};

/// Takes the plane of a node to clip space.
class PlaneProjection {
public:
    // Points of a node's plane have z 0, so the third column of the world matrix never matters.
    // Three products are made once, and each point then costs only sums of scaled vectors.
    PlaneProjection(const Mat4& projection, const Mat4& world)
        : x_(projection * world[0]), y_(projection * world[1]), origin_(projection * world[3]) {}

    Vec4 operator()(float x, float y) const {
        return {origin_.x + x_.x * x + y_.x * y, origin_.y + x_.y * x + y_.y * y, origin_.z + x_.z * x + y_.z * y,
                origin_.w + x_.w * x + y_.w * y};
    }

    // Two opposite corners describe the whole rectangle only while isUpright holds.
    std::array<Vec4, 2> cornersOf(const Rect& rect) const {
        return {(*this)(rect.minX(), rect.minY()), (*this)(rect.maxX(), rect.maxY())};
    }
    /// Whether the plane faces the viewer unturned, within the depth that is drawn.
    bool isUpright() const {
        // Compares exactly: the slightest turn, skew or perspective fails, which costs only the
        // sparing of hidden pixels. A mirrored node passes, since x_.x and y_.y may be negative,
        // so its corners can come out in swapped order.
        return x_ == Vec4(x_.x, 0, 0, 0) && y_ == Vec4(0, y_.y, 0, 0) && origin_.w == 1 && std::abs(origin_.z) < 1;
    }

private:
    Vec4 x_, y_, origin_;
};

}  // namespace

// For a width of 400, x 0 lands at -1, 100 at -0.5 and 400 at 1.
Mat4 flatProjection(const Size& size) {
    constexpr float kDepth = 16384;  // Far enough for any node that turns about x or y.
    return glm::ortho(0.0f, size.width, 0.0f, size.height, -kDepth, kDepth);
}

// Lives as long as the renderer, so the stages can reuse their buffers from pass to pass. The
// structured binding in end names these fields by position; a field added or moved here must be
// added or moved there too.
struct Renderer::Pass {
    View view;
    std::optional<Color4B> background;
    Recorder recorder;
    Culler culler;
    Batcher batcher;
    int drawCalls = 0;
};

Renderer::Renderer() : pass_(std::make_unique<Pass>()) {}

// Defined here because unique_ptr needs the complete Pass to delete it.
Renderer::~Renderer() = default;

// The target is kept as a bare pointer and must outlive end, and readPixels too if that is called.
void Renderer::begin(const View& view, std::optional<Color4B> background) {
    pass_->view = view;
    pass_->background = background;
    pass_->drawCalls = 0;
    pass_->recorder.reset({view.viewport.width, view.viewport.height});
}

void Renderer::end() {
    auto& [view, background, recorder, culler, batcher, drawCalls] = *pass_;
    recorder.sortByGlobalZ();
    // Clearing to a screen's ground colour costs far less than painting it.
    if (const auto backdrop = coversItsTarget(view) ? recorder.takeBackdrop() : std::nullopt) background = backdrop;
    const PixelSize viewport{view.viewport.width, view.viewport.height};
    // Each stage reads the output of the one before: culling needs the sorted items, and packing
    // needs what culling left.
    culler.cull(recorder.items(), recorder.vertices(), viewport);
    batcher.pack(culler.items(), culler.vertices(), viewport);
    painter::paint(view, background, batcher);
    // Adds rather than assigns, because switchView carries its count over: 3 batches before a
    // switch and 5 after it make 8.
    drawCalls += static_cast<int>(batcher.batches().size());
}

// begin sets the count to zero, so it is saved and put back. No background is passed, as it would
// fill over what has just been painted.
void Renderer::switchView(const View& view) {
    end();
    const int callsSoFar = drawCalls();
    begin(view, std::nullopt);
    pass_->drawCalls = callsSoFar;
}

const View& Renderer::view() const { return pass_->view; }

void Renderer::setGlobalZ(float z) { pass_->recorder.setGlobalZ(z); }

void Renderer::drawTriangles(const Material& material, const Mat4& world, std::span<const Vertex> vertices,
                             Color4B tint) {
    Recorder& recorder = pass_->recorder;
    const Paint paint(material, recorder.isMasking());
    if (paint.leavesNoTrace(tint) && !recorder.wantsShapesOnly()) return;

    const PlaneProjection project(view().projection, world);
    const Vertex* in = vertices.data();
    // Leftover vertices that make no whole triangle are dropped: of 8, 6 are used.
    for (ClipVertex& out : recorder.prepare(vertices.size() - vertices.size() % 3)) {
        // The tint comes before premultiplying, so that the final alpha scales the colour, vertex
        // by vertex.
        out = {project(in->position.x, in->position.y), in->uv, paint.premultiplied(modulate(in->color, tint))};
        ++in;
    }
    recorder.commit(paint.material());
}

void Renderer::drawQuads(const Material& material, const Mat4& world, std::span<const Quad> quads, Color4B color,
                         const std::optional<std::array<Rect, 2>>& opaqueParts) {
    Recorder& recorder = pass_->recorder;
    Paint paint(material, recorder.isMasking());
    if (paint.leavesNoTrace(color) && !recorder.wantsShapesOnly()) return;
    color = paint.premultiplied(color);
    // Must follow premultiplying: an adding colour has alpha 0 by now and so keeps its blending.
    if (color.a == 255) paint.noteOpaqueColor();

    const PlaneProjection project(view().projection, world);
    ClipVertex* out = recorder.prepare(quads.size() * kQuadCorners.size()).data();
    for (const auto& [low, high, uvLow, uvHigh] : quads) {
        // Two triangles share the diagonal from low to high. With low (0, 0) and high (10, 20)
        // they are (0, 0), (10, 0), (10, 20) and (0, 0), (10, 20), (0, 20).
        out[0] = out[3] = {project(low.x, low.y), uvLow, color};
        out[1] = {project(high.x, low.y), {uvHigh.x, uvLow.y}, color};
        out[2] = out[4] = {project(high.x, high.y), uvHigh, color};
        out[5] = {project(low.x, high.y), {uvLow.x, uvHigh.y}, color};
        out += kQuadCorners.size();
    }
    if (!opaqueParts || !paint.hidesWhatIsUnder(color) || !project.isUpright())
        return recorder.commit(paint.material());
    const std::array solid{project.cornersOf((*opaqueParts)[0]), project.cornersOf((*opaqueParts)[1])};
    recorder.commit(paint.material(), solid);
}

void Renderer::drawModel(const Material& material, const Mat4& world, std::span<const ModelVertex> vertices,
                         Color4B color) {
    Recorder& recorder = pass_->recorder;
    const Paint paint(material, recorder.isMasking());
    if (paint.leavesNoTrace(color) && !recorder.wantsShapesOnly()) return;
    color = paint.premultiplied(color);

    // Model vertices have a z of their own, so they need the full matrix, which is multiplied once
    // for all of them.
    const Mat4 toClipSpace = view().projection * world;
    const ModelVertex* in = vertices.data();
    for (ClipVertex& out : recorder.prepare(vertices.size() - vertices.size() % 3)) {
        out = {toClipSpace * Vec4(in->position, 1), in->uv, color};
        ++in;
    }
    recorder.commit(paint.material());
}

void Renderer::beginMask(bool inverted, float alphaThreshold) { pass_->recorder.beginMask(inverted, alphaThreshold); }

void Renderer::beginClipped() { pass_->recorder.beginClipped(); }

void Renderer::endClip() { pass_->recorder.endClip(); }

Vec2 Renderer::toPixels(const Mat4& world, Vec2 point) const {
    return pass_->recorder.toPixels(view().projection * (world * Vec4(point, 0, 1)));
}

// Measures the images of both unit steps from the origin. A node that comes out 2 pixels wide and
// 3 high per unit gives 3.
float Renderer::pixelsPerUnit(const Mat4& world) const {
    const Vec2 origin = toPixels(world, {0, 0});
    return std::max(glm::distance(origin, toPixels(world, {1, 0})), glm::distance(origin, toPixels(world, {0, 1})));
}

bool Renderer::mayBeVisible(const Mat4& world, const Rect& area) const {
    const PlaneProjection project(view().projection, world);
    // All four corners are needed, since a turned node's area is no upright rectangle on the
    // screen. Only their positions are filled in.
    const std::array<ClipVertex, 4> corners{{{project(area.minX(), area.minY())},
                                             {project(area.maxX(), area.minY())},
                                             {project(area.maxX(), area.maxY())},
                                             {project(area.minX(), area.maxY())}}};
    return pass_->recorder.mayBeVisible(corners);
}

int Renderer::drawCalls() const { return pass_->drawCalls; }

Image Renderer::readPixels() const { return painter::read(view()); }

}  // namespace quorrix
