/*
 * Collects the triangles of a pass as items, each with the scissor and stencil in force when it
 * was committed. Callers fill the span from prepare and then commit it, which drops what cannot be
 * seen. A clip is beginMask, the mask's items, beginClipped, the content and endClip; it becomes a
 * scissor where the mask is a plain rectangle and a stencil level otherwise. Sorting comes after
 * the last clip, and takeBackdrop after that, since it takes the order of the items for the order
 * of drawing.
 */
#include "engine/draw/pass/Recorder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <tuple>

namespace quorrix {
namespace {

using Effect = StencilState::Effect;

PixelRect united(const PixelRect& a, const PixelRect& b) {
    // An empty rectangle must not count, or its origin would stretch the result.
    if (a.empty()) return b;
    const int left = std::min(a.x, b.x);
    const int bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - bottom};
}

/// The pixels whose centres lie within `margin` of the box, as far as they are in the viewport.
PixelRect pixelsWithin(Vec2 low, Vec2 high, float margin, PixelSize viewport) {
    const auto edge = [](float place, int limit) {
        // Adding a half and cutting off finds the first pixel centre past an edge, and so also one
        // past the last: 10.3 to 20.6 gives 10 to 21, a width of 11. The limit is applied before
        // the cast, as a float too large for an int has no defined result.
        return place > 0 ? static_cast<int>(std::min(place + 0.5f, static_cast<float>(limit))) : 0;
    };
    const int left = edge(low.x - margin, viewport.width);
    const int bottom = edge(low.y - margin, viewport.height);
    return {left, bottom, edge(high.x + margin, viewport.width) - left,
            edge(high.y + margin, viewport.height) - bottom};
}

}  // namespace

void Recorder::reset(PixelSize viewport) {
    viewport_ = viewport;
    scissor_ = visible_ = {0, 0, viewport.width, viewport.height};
    stencil_ = {};
    globalZ_ = 0;
    clips_.clear();
    items_.clear();
    // The vertices themselves stay, so the next pass writes over them without allocating.
    vertexCount_ = 0;
}

void Recorder::setGlobalZ(float z) {
    // Ignored within a clip, so that its mask, content and final fill share one value and the sort
    // cannot part them. NaN would break the order that std::sort relies on.
    if (clips_.empty()) globalZ_ = std::isnan(z) ? 0 : z;
}

bool Recorder::mayBeVisible(std::span<const ClipVertex> corners) const {
    return !intersection(boundsOf(corners), visible_).empty();
}

std::span<ClipVertex> Recorder::prepare(std::size_t vertexCount) {
    // The span lies behind the committed vertices and holds until the next prepare, which may move
    // the storage.
    if (vertices_.size() < vertexCount_ + vertexCount) vertices_.resize(vertexCount_ + vertexCount);
    preparedCount_ = vertexCount;
    return {vertices_.data() + vertexCount_, vertexCount};
}

void Recorder::commit(const Material& material, std::span<const std::array<Vec4, 2>> solid) {
    const PixelRect bounds = intersection(boundsOf({vertices_.data() + vertexCount_, preparedCount_}), scissor_);
    // Returns before vertexCount_ moves on, so the next prepare hands out the same vertices again.
    // visible_ can be smaller than the scissor, as a stencil clip narrows it alone.
    if (intersection(bounds, visible_).empty()) return;
    items_.push_back({{material, scissor_, stencil_},
                      bounds,
                      globalZ_,
                      static_cast<std::uint32_t>(vertexCount_),
                      static_cast<std::uint32_t>(preparedCount_)});
    vertexCount_ += preparedCount_;

    // Inside a stencil there is no telling which pixels get painted.
    for (std::size_t i = 0; i < solid.size() && stencil_ == StencilState{}; ++i) {
        // Negative, so the box shrinks by a pixel on each side and partly covered edges do not
        // count as solid: 10 to 50 leaves pixels 11 to 48.
        constexpr float kEdgeMargin = -1;
        const Vec2 one = toPixels(solid[i][0]), other = toPixels(solid[i][1]);
        const PixelRect inside = pixelsWithin(glm::min(one, other), glm::max(one, other), kEdgeMargin, viewport_);
        items_.back().solid[i] = intersection(inside, scissor_);
    }
}

void Recorder::beginMask(bool inverted, float alphaThreshold) {
    clips_.push_back({scissor_, visible_, stencil_, inverted, items_.size(), {}});
    if (isMasking()) {
        visible_ = {};  // A clip within a mask does not clip: its own mask is left out.
    } else if (inverted) {
        // The whole visible area goes up a level and the mask takes its shape down again. From
        // level 0, the fill makes 1, the mask brings its pixels back to 0, and the content, drawn
        // at 1, appears around them.
        clips_.back().raised = visible_;
        fillStencil(visible_, {Effect::Raise, stencil_.level});
        stencil_ = {Effect::Lower, static_cast<std::uint8_t>(stencil_.level + 1), alphaThreshold};
    } else {
        stencil_ = {Effect::Raise, stencil_.level, alphaThreshold};
    }
}

void Recorder::beginClipped() {
    Clip& clip = clips_.back();
    visible_ = clip.visible;
    stencil_ = clip.stencil;
    // A clip within a mask adds no level, so its content counts towards the outer mask.
    if (isMasking()) return;

    if (!clip.inverted) {
        const std::span<const DrawItem> mask = items().subspan(clip.firstMaskItem);
        // A lone rectangle needs no stencil: its item is taken back and the scissor does the
        // clipping. clip.raised stays empty, so endClip has nothing to lower.
        if (const std::optional<PixelRect> rectangle = mask.size() == 1 ? asUprightRectangle(mask[0]) : std::nullopt) {
            dropItemsFrom(clip.firstMaskItem);
            scissor_ = intersection(scissor_, *rectangle);
            visible_ = intersection(visible_, scissor_);
            return;
        }
        // The bounds hold every pixel that the mask may have raised. Without mask items the area
        // stays empty, and so does visible_, which drops the content.
        for (const DrawItem& item : mask) clip.raised = united(clip.raised, item.bounds);
        visible_ = intersection(visible_, clip.raised);
    }
    // The content is drawn where the count is one higher than outside, in plain and inverted clips
    // alike.
    ++stencil_.level;
}

void Recorder::endClip() {
    const Clip clip = clips_.back();
    clips_.pop_back();
    // The content may have narrowed both, and the fill has to reach every raised pixel or commit
    // might drop it.
    visible_ = scissor_ = clip.scissor;
    // Lowers the pixels still at the clip's level; those that the mask never raised, or took down
    // again, fail the test and stay.
    fillStencil(clip.raised, {Effect::Lower, stencil_.level});
    visible_ = clip.visible;
    // Must follow the fill, which leaves its own state in stencil_.
    stencil_ = clip.stencil;
}

void Recorder::sortByGlobalZ() {
    // Vertices are stored in order of submission, which makes this sort stable without the memory of a stable sort.
    const auto before = [](const DrawItem& a, const DrawItem& b) {
        return std::tie(a.globalZ, a.firstVertex) < std::tie(b.globalZ, b.firstVertex);
    };
    if (!std::is_sorted(items_.begin(), items_.end(), before)) std::sort(items_.begin(), items_.end(), before);
}

std::optional<Color4B> Recorder::takeBackdrop() {
    // Searches from the end, because the last backdrop hides the most.
    const auto backdrop =
        std::find_if(items_.rbegin(), items_.rend(), [this](const auto& item) { return isBackdrop(item); });
    if (backdrop == items_.rend()) return std::nullopt;
    const Color4B color = vertices_[backdrop->firstVertex].color;
    // base() points one past the backdrop, so it goes along with everything beneath it. The
    // vertices stay, since the remaining items refer to them by index.
    items_.erase(items_.begin(), backdrop.base());
    return color;
}

bool Recorder::isBackdrop(const DrawItem& item) const {
    const PixelRect everything{0, 0, viewport_.width, viewport_.height};
    const DrawState plain{{nullptr, kBlendReplace}, everything, {}};
    // The bounds alone are not enough, as they include a margin: a quad that starts at 0.6 has
    // bounds from pixel 0, but its rectangle starts at pixel 1.
    if (item.bounds != everything || item.state != plain || asUprightRectangle(item) != everything) return false;
    const std::span<const ClipVertex> corners = vertices().subspan(item.firstVertex, item.vertexCount);
    const Color4B opaque = withAlpha(corners[0].color.rgb());
    return std::all_of(corners.begin(), corners.end(), [opaque](const ClipVertex& v) { return v.color == opaque; });
}

Vec2 Recorder::toPixels(const Vec4& position) const {
    // Divides by w and maps -1 to 1 onto the viewport: with w = 2, x = 1 and a width of 800, (0.25
    // + 0.5) * 800 = 600.
    const float half = 0.5f / position.w;
    return {(position.x * half + 0.5f) * static_cast<float>(viewport_.width),
            (position.y * half + 0.5f) * static_cast<float>(viewport_.height)};
}

PixelRect Recorder::boundsOf(std::span<const ClipVertex> vertices) const {
    // GL snaps vertices to a fraction of a pixel, which can carry an edge over a pixel's centre.
    constexpr float kSnapMargin = 0.125f;
    constexpr float kFar = std::numeric_limits<float>::max();
    Vec2 low{kFar, kFar};
    Vec2 high{-kFar, -kFar};
    for (const ClipVertex& vertex : vertices) {
        // The division by w means nothing here, so the vertices are taken to reach everywhere.
        if (vertex.position.w <= 0) return {0, 0, viewport_.width, viewport_.height};  // Behind the eye.
        const Vec2 place = toPixels(vertex.position);
        low = {std::min(low.x, place.x), std::min(low.y, place.y)};
        high = {std::max(high.x, place.x), std::max(high.y, place.y)};
    }
    return pixelsWithin(low, high, kSnapMargin, viewport_);
}

std::optional<PixelRect> Recorder::asUprightRectangle(const DrawItem& item) const {
    constexpr float kTolerance = 0.01f;
    const bool isPlainShape = item.state.stencil.alphaThreshold >= 1 && !item.state.material.shader;
    // A threshold or a shader can leave out pixels within the outline, so the corners would not
    // tell the shape.
    if (!isPlainShape || item.vertexCount != kQuadCorners.size()) return std::nullopt;

    std::array<Vec2, kQuadCorners.size()> places{};
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Vec4& position = vertices_[item.firstVertex + i].position;
        if (position.w <= 0) return std::nullopt;
        places[i] = toPixels(position);
    }
    // Quads and convex polygons alike come as the fan (a, b, c), (a, c, d).
    const auto [a, b, c, sameA, sameC, d] = places;
    const auto isAt = [](Vec2 place, Vec2 other) { return glm::distance(place, other) < kTolerance; };
    // With a at (0, 0) and c at (40, 30), the others must be (0, 30) and (40, 0). Either may be b,
    // so both directions of turning pass.
    const Vec2 oneCorner{a.x, c.y};
    const Vec2 otherCorner{c.x, a.y};
    const bool isUpright = (isAt(b, oneCorner) && isAt(d, otherCorner)) || (isAt(d, oneCorner) && isAt(b, otherCorner));
    if (!isUpright || !isAt(a, sameA) || !isAt(c, sameC)) return std::nullopt;
    // No margin here: the scissor must let through just the pixels whose centres the quad covers.
    return pixelsWithin(glm::min(a, c), glm::max(a, c), 0, viewport_);
}

void Recorder::dropItemsFrom(std::size_t first) {
    // Relies on items still being in order of submission, so that the dropped vertices are the
    // last ones.
    vertexCount_ = items_[first].firstVertex;
    items_.resize(first);
}

void Recorder::fillStencil(const PixelRect& area, const StencilState& stencil) {
    if (area.empty()) return;
    const Vec2 unit = 2.0f / Vec2(viewport_.width, viewport_.height);
    const std::span<ClipVertex> vertices = prepare(kQuadCorners.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec2 place = Vec2(area.x, area.y) + kQuadCorners[i] * Vec2(area.width, area.height);
        vertices[i] = {Vec4(place * unit - 1.0f, 0, 1), {}, {}};
    }
    // Stays set afterwards; beginMask and endClip assign the state that they need next.
    stencil_ = stencil;
    commit({});
}

}  // namespace quorrix
