/*
 * Draws a picture as up to nine quads, so that the borders keep their proportions while the middle
 * stretches. Each axis is cut on its own at four places, each known both in the picture and in the
 * node, and draw crosses the two sets of cuts to get the quads and their texture coordinates.
 * Trimmed margins have no pixels, so the cuts are drawn in to what is left. The preferred size
 * drives the content size, also when the frame changes.
 */
#include "engine/display/NineSlice.h"

#include <algorithm>
#include <array>

#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteSheets.h"

namespace quorrix {
namespace {

/// A line that parts two slices: where it lies in the untrimmed picture, and where in the node.
struct Cut {
    float source;
    float place;
};

using Cuts = std::array<Cut, 4>;

/// How far two borders must shrink to fit a length.
float fitOf(float first, float second, float length) {
    return first + second > length ? std::max(length, 0.0f) / (first + second) : 1;
}

/// The cuts along one axis, drawn in to the span that trimming left of the picture.
Cuts cutAxis(float first, float second, float sourceLength, float length, float borderScale, Vec2 kept) {
    const Cuts whole{{{0, 0},
                      {first, first * borderScale},
                      {sourceLength - second, length - second * borderScale},
                      {sourceLength, length}}};
    const auto placeOf = [&whole](float source) {
        // Places between two cuts follow the straight line through them. With borders of 30 in a
        // picture of 90 stretched to 200, the middle maps 30..60 to 30..170, so a source of 45
        // lands at 100.
        const std::size_t next = source < whole[1].source ? 1 : source <= whole[2].source ? 2 : 3;
        const Cut& from = whole[next - 1];
        const Cut& to = whole[next];
        const float span = to.source - from.source;
        return span > 0 ? glm::mix(from.place, to.place, (source - from.source) / span) : to.place;
    };
    Cuts cuts = whole;
    for (Cut& cut : cuts) {
        const float source = std::clamp(cut.source, kept.x, kept.y);
        // An untouched cut keeps its own place. Two inner cuts may share a source, as borders of
        // 30 in a picture of 60 do, and placeOf would then move the first onto the second and lose
        // the middle.
        if (source != cut.source) cut = {source, placeOf(source)};
    }
    return cuts;
}

/// The borders to cut from a picture of that size.
Insets usableInsets(const Insets& asked, const Size& size) {
    if (asked == Insets{}) return {size.width / 3, size.height / 3, size.width / 3, size.height / 3};
    const Insets in{std::max(asked.left, 0.0f), std::max(asked.top, 0.0f), std::max(asked.right, 0.0f),
                    std::max(asked.bottom, 0.0f)};
    // Borders wider than the picture would make its cuts cross.
    const float across = fitOf(in.left, in.right, size.width);
    const float up = fitOf(in.bottom, in.top, size.height);
    return {in.left * across, in.top * up, in.right * across, in.bottom * up};
}

/// The two bands that cross a panel between its corners, if the frame is opaque there.
std::optional<std::array<Rect, 2>> opaqueBands(const SpriteFrame& frame, const Insets& in, float scale, Size size) {
    const auto [narrowest, widest] = std::minmax({in.left, in.top, in.right, in.bottom});
    const float corner = widest * scale;
    if (!frame.cornerReach() || *frame.cornerReach() > narrowest) return std::nullopt;
    // The bands leave out four corner squares as wide as the widest border. For a 200 by 100 panel
    // with borders of 30 at a scale of 1, they are 200 by 40 and 140 by 100.
    return std::array{Rect(0, corner, size.width, std::max(size.height - 2 * corner, 0.0f)),
                      Rect(corner, 0, std::max(size.width - 2 * corner, 0.0f), size.height)};
}

}  // namespace

NineSlice::NineSlice(const SpriteFrame* frame) {
    setAnchorPoint({0.5f, 0.5f});
    setFrame(frame);
}

Ptr<NineSlice> NineSlice::create(const std::string& name) {
    const Ptr<SpriteFrame> frame = SpriteSheets::instance().frameOrImage(name);
    return frame ? make<NineSlice>(frame) : nullptr;
}

void NineSlice::setFrame(const SpriteFrame* frame) {
    setVisibleProperty(frame_, Ptr<const SpriteFrame>(frame));
    // An unset size follows the frame, so a new frame has to work it out again.
    setPreferredSize(preferredSize_);
}

void NineSlice::setPreferredSize(const Size& size) {
    preferredSize_ = size;
    // Node's version is named because this class's own setContentSize calls back here.
    Node::setContentSize(size == Size{} && frame_ ? frame_->size() : size);
}

void NineSlice::draw(Renderer& renderer, const Mat4& world) {
    const Size& size = getContentSize();
    if (!frame_ || size.width <= 0 || size.height <= 0) return;
    const Size source = frame_->size();
    const Rect kept{frame_->offset(), frame_->rect().size};
    const Insets in = usableInsets(insets_, source);
    // One scale for both axes keeps round corners round.
    const float scale = std::min(fitOf(in.left, in.right, size.width), fitOf(in.bottom, in.top, size.height));
    const Cuts xs = cutAxis(in.left, in.right, source.width, size.width, scale, {kept.minX(), kept.maxX()});
    const Cuts ys = cutAxis(in.bottom, in.top, source.height, size.height, scale, {kept.minY(), kept.maxY()});

    const Vec2 extent = frame_->texture()->size().vec();
    const auto uvAt = [&](const Cut& x, const Cut& y) {
        // Cuts are measured upwards and texture rows downwards, so the vertical one is turned
        // round within the trimmed picture.
        return (frame_->rect().origin + Vec2{x.source - kept.minX(), kept.maxY() - y.source}) / extent;
    };
    std::array<Quad, 9> quads{};
    std::size_t count = 0;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Cut &left = xs[column], &right = xs[column + 1], &bottom = ys[row], &top = ys[row + 1];
            if (left.place >= right.place || bottom.place >= top.place) continue;
            quads[count] = {{left.place, bottom.place}, {right.place, top.place}, uvAt(left, bottom), uvAt(right, top)};
            quads[count++].mirror(size, flippedX_, flippedY_);
        }
    }
    renderer.drawQuads(material(frame_->texture()), world, {quads.data(), count}, tint(),
                       opaqueBands(*frame_, in, scale, size));
}

}  // namespace quorrix
