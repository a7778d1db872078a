/*
 * Groups items into draw calls in two passes. The first takes the items in drawing order, looks up
 * the last call in the grid cells under each, picks or opens a call from there on, and marks the
 * cells with it. The second copies the vertices so that those of one call lie together, still in
 * drawing order, which is why an item may join a call that it overlaps.
 */
#include "engine/draw/pass/Batcher.h"

#include <algorithm>
#include <limits>

namespace quorrix {
namespace {

/// The highest call number that the grid can hold.
constexpr std::size_t kLastTrackedBatch = std::numeric_limits<std::int16_t>::max();

}  // namespace

void Batcher::pack(std::span<const DrawItem> items, std::span<const ClipVertex> vertices, PixelSize viewport) {
    lastBatch_ = {};
    batches_.clear();
    batchOfItem_.clear();
    for (const DrawItem& item : items) {
        const Cells cells = cellsUnder(item.bounds, viewport);
        const bool tracked = batches_.size() <= kLastTrackedBatch;
        // Once the call numbers outgrow the grid's 16 bits, an item may join the last call or open
        // a new one, which needs no grid to be right.
        const std::size_t earliest = tracked ? static_cast<std::size_t>(lastBatchIn(cells)) : batches_.size() - 1;
        const std::size_t batch = batchFor(item.state, earliest);
        if (tracked) cover(cells, static_cast<std::int16_t>(batch));
        batches_[batch].vertexCount += item.vertexCount;
        batchOfItem_.push_back(batch);
    }
    gatherVertices(items, vertices);
}

Batcher::Cells Batcher::cellsUnder(const PixelRect& bounds, PixelSize viewport) {
    // The last pixel is rounded down before the 1 is added. At a width of 960, pixels 95 to 104
    // give columns 9 and 10, so left is 9 and right 11. Bounds outside the viewport would index
    // past the grid.
    return {bounds.x * kColumns / viewport.width, bounds.y * kRows / viewport.height,
            (bounds.x + bounds.width - 1) * kColumns / viewport.width + 1,
            (bounds.y + bounds.height - 1) * kRows / viewport.height + 1};
}

std::int16_t Batcher::lastBatchIn(const Cells& cells) const {
    // An untouched cell also reads 0, which lets the item join any call from the first on.
    std::int16_t last = 0;
    for (int row = cells.bottom; row < cells.top; ++row) {
        const std::int16_t* line = lastBatch_[static_cast<std::size_t>(row)].data();
        for (int column = cells.left; column < cells.right; ++column) last = line[column] > last ? line[column] : last;
    }
    return last;
}

void Batcher::cover(const Cells& cells, std::int16_t batch) {
    for (int row = cells.bottom; row < cells.top; ++row) {
        std::int16_t* line = lastBatch_[static_cast<std::size_t>(row)].data();
        std::fill(line + cells.left, line + cells.right, batch);
    }
}

std::size_t Batcher::batchFor(const DrawState& state, std::size_t earliest) {
    for (std::size_t batch = earliest; batch < batches_.size(); ++batch) {
        if (batches_[batch].state == state) return batch;
    }
    batches_.push_back({state});
    return batches_.size() - 1;
}

void Batcher::gatherVertices(std::span<const DrawItem> items, std::span<const ClipVertex> vertices) {
    std::uint32_t total = 0;
    for (DrawBatch& batch : batches_) {
        batch.firstVertex = total;
        total += batch.vertexCount;
        // The count restarts as the write position for the copy below, which brings it back to its
        // full value. Counts of 6, 12 and 6 give starts of 0, 6 and 18.
        batch.vertexCount = 0;
    }
    vertices_.resize(total);
    for (std::size_t i = 0; i < items.size(); ++i) {
        DrawBatch& batch = batches_[batchOfItem_[i]];
        std::copy_n(&vertices[items[i].firstVertex], items[i].vertexCount,
                    &vertices_[batch.firstVertex + batch.vertexCount]);
        batch.vertexCount += items[i].vertexCount;
    }
}

}  // namespace quorrix
