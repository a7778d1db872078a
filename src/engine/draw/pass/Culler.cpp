/*
 * Walks the items from last to first and gathers the solid areas met so far as covers, so an item
 * is compared just with what is painted after it. An item within one cover is dropped, a large one
 * made of upright quads is cut into the strips that stick out, and the rest is copied. The
 * surviving items are put back into drawing order at the end, but their vertices stay in the order
 * of the walk, so firstVertex is the way to find them.
 */
#include "engine/draw/pass/Culler.h"

#include <algorithm>

namespace quorrix {
namespace {

/// Below this many pixels, the further quads of a cut cost more than the pixels that it saves.
constexpr int kAreaWorthCutting = 96 * 96;
constexpr std::size_t kMostCovers = 24;
constexpr std::size_t kQuadSize = kQuadCorners.size();

bool isLarge(const PixelRect& area) { return !area.empty() && area.width * area.height >= kAreaWorthCutting; }

bool holds(const PixelRect& outer, const PixelRect& inner) { return intersection(outer, inner) == inner; }

/// Whether six vertices are a flat quad of one colour that is neither turned nor mirrored.
bool isUpright(std::span<const ClipVertex> quad) {
    // The first and third of kQuadCorners are (0, 0) and (1, 1), so these two vertices fix what
    // the other four must be. The comparisons are exact, because a cut quad is rebuilt from these
    // two corners alone and must come out the same.
    const ClipVertex &low = quad[0], &high = quad[2];
    for (std::size_t i = 0; i < kQuadSize; ++i) {
        const glm::bvec2 far(kQuadCorners[i]);
        // With a bool vector, mix picks one value or the other and does no arithmetic, so rounding
        // cannot spoil the comparison.
        const Vec2 place = glm::mix(Vec2(low.position), Vec2(high.position), far);
        const bool fits = quad[i].position == Vec4(place, low.position.z, 1) && quad[i].color == low.color &&
                          quad[i].uv == glm::mix(low.uv, high.uv, far);
        if (!fits) return false;
    }
    return low.position.x < high.position.x && low.position.y < high.position.y;
}

}  // namespace

void Culler::cull(std::span<const DrawItem> items, std::span<const ClipVertex> vertices, PixelSize viewport) {
    viewport_ = viewport;
    covers_.clear();
    items_.clear();
    vertices_.clear();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        keepVisibleParts(*item, vertices.subspan(item->firstVertex, item->vertexCount));
        // Added after the item was tested, or the item would hide itself.
        for (const PixelRect& solid : item->solid) addCover(solid);
    }
    std::ranges::reverse(items_);
}

void Culler::addCover(const PixelRect& cover) {
    // A cover within another hides nothing more, and small ones are not worth the tests.
    if (!isLarge(cover) || std::ranges::any_of(covers_, [&](const auto& other) { return holds(other, cover); })) return;
    std::erase_if(covers_, [&](const PixelRect& other) { return holds(cover, other); });
    // The limit bounds the work per item; a cover left out costs speed and leaves the picture
    // alone.
    if (covers_.size() < kMostCovers) covers_.push_back(cover);
}

void Culler::keepVisibleParts(DrawItem item, std::span<const ClipVertex> vertices) {
    // A mask counts where it is hidden too, and a shader may move or count its vertices.
    const bool mayGo = item.state.stencil.effect == StencilState::Effect::Paint && !item.state.material.shader;
    if (mayGo && std::ranges::any_of(covers_, [&](const auto& cover) { return holds(cover, item.bounds); })) return;

    item.firstVertex = static_cast<std::uint32_t>(vertices_.size());
    const bool mayBeCut = mayGo && !covers_.empty() && isLarge(item.bounds);
    // Stops at the first six vertices that are no upright quad; from there on the item is copied
    // uncut.
    for (; mayBeCut && vertices.size() >= kQuadSize && isUpright(vertices); vertices = vertices.subspan(kQuadSize)) {
        keepVisibleParts(Box{vertices[0], vertices[2]}, covers_);
    }
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    item.vertexCount = static_cast<std::uint32_t>(vertices_.size()) - item.firstVertex;
    // Several covers together can hide an item that no single one holds, and then nothing is left
    // of it.
    if (item.vertexCount > 0) items_.push_back(item);
}

void Culler::keepVisibleParts(Box box, std::span<const PixelRect> covers) {
    const Vec2 unit = 2.0f / Vec2(viewport_.width, viewport_.height);
    for (; !covers.empty(); covers = covers.subspan(1)) {
        const PixelRect& cover = covers.front();
        // From pixels to clip space: in a viewport 800 wide the unit is 0.0025, so pixel 200 lies
        // at -0.5. The result is the overlap of cover and box.
        const Vec2 low = glm::max(Vec2(cover.x, cover.y) * unit - 1.0f, Vec2(box.low.position));
        const Vec2 high =
            glm::min(Vec2(cover.x + cover.width, cover.y + cover.height) * unit - 1.0f, Vec2(box.high.position));
        if (low.x >= high.x || low.y >= high.y) continue;

        // Slices off what sticks out on one side, and leaves the box ending at the cover's edge there.
        const auto sliceOff = [&](int axis, float edge, ClipVertex Box::*outer, ClipVertex Box::*inner) {
            if ((box.*outer).position[axis] == edge) return;
            // The texture is cut in proportion. For a box from -1 to 1 with uv from 0 to 1, an
            // edge at -0.5 has a share of 0.25, so the slice takes uv 0 to 0.25 and the box keeps
            // 0.25 to 1.
            const float share = (edge - box.low.position[axis]) / (box.high.position[axis] - box.low.position[axis]);
            const float uv = glm::mix(box.low.uv[axis], box.high.uv[axis], share);
            Box slice = box;
            (slice.*inner).position[axis] = (box.*outer).position[axis] = edge;
            (slice.*inner).uv[axis] = (box.*outer).uv[axis] = uv;
            // The slice lies outside this cover, so just the remaining ones can still hide parts
            // of it.
            keepVisibleParts(slice, covers.subspan(1));
        };
        // Top and bottom go first at the box's full width, and the sides then have the height of
        // the overlap, so the slices do not overlap each other.
        for (const int axis : {1, 0}) {
            sliceOff(axis, low[axis], &Box::low, &Box::high);
            sliceOff(axis, high[axis], &Box::high, &Box::low);
        }
        // What remains of the box is under the cover, so it is not kept.
        return;
    }
    keep(box);
}

void Culler::keep(const Box& box) {
    for (const Vec2 corner : kQuadCorners) {
        const glm::bvec2 far(corner);
        const Vec2 place = glm::mix(Vec2(box.low.position), Vec2(box.high.position), far);
        vertices_.push_back(
            {Vec4(place, box.low.position.z, 1), glm::mix(box.low.uv, box.high.uv, far), box.low.color});
    }
}

}  // namespace quorrix
