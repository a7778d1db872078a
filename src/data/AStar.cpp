/*
 * Searches a grid from start to goal with a binary heap of open cells, then straightens the way it
 * found. Each cell that is reached gets one entry in nodes_; cells_ maps a cell to that entry, and
 * openList_ holds entry numbers ordered by f. Find closes the best entry, reaches out to its
 * neighbours and repeats until the goal itself is closed. GetPath then follows the parents back
 * and hands the raw way to optimizePath.
 */
#include "data/AStar.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace quorrix {
namespace {

constexpr int kStraightCost = 10;
// Less than two straight steps (20), so a diagonal is the cheaper way round a corner.
constexpr int kDiagonalCost = 18;
/// The order decides between ways of equal cost.
constexpr std::array<POINT, 8> kSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

bool isDiagonal(POINT a, POINT b) { return a.x != b.x && a.y != b.y; }

}  // namespace

void AStar::Init(int width, int height, Walkable isWalkable) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    isWalkable_ = std::move(isWalkable);
    cells_.assign(static_cast<size_t>(width_) * height_, {});
    // A cell is opened at most once per search, so neither list outgrows the number of cells and
    // no search has to reallocate.
    nodes_.reserve(cells_.size());
    openList_.reserve(cells_.size());
}

void AStar::Find(int sx, int sy, int ex, int ey) {
    std::ranges::fill(cells_, Cell{});
    nodes_.clear();
    openList_.clear();
    path_.clear();
    const POINT start{sx, sy};
    const POINT goal{ex, ey};
    // Only being inside the grid is checked here. A blocked goal is never offered as a neighbour,
    // so the search runs dry and the path stays empty, unless the start is the goal.
    if (!isWalkable_ || !isInside(start) || !isInside(goal)) return;

    // The start's parent number 0 is its own entry. It is never followed, because GetPath stops at
    // the start.
    OpenNote(start, 0, 0, 0);
    Path neighbours;
    while (!openList_.empty()) {
        const int node = openList_.front();
        CloseNote(node);
        if (nodes_[node].point == goal) return GetPath(start, node);
        GetAroundNode(nodes_[node].point, neighbours);
        for (const POINT neighbour : neighbours) reach(neighbour, node, goal);
    }
}

void AStar::GetAroundNode(POINT p, Path& out) {
    out.clear();
    for (const POINT step : kSteps) {
        const POINT next{p.x + step.x, p.y + step.y};
        // A step from (2,2) to (3,3) needs both (3,2) and (2,3) free, so the way never squeezes
        // past a blocked corner.
        if (isDiagonal(p, next) && !(isFree({next.x, p.y}) && isFree({p.x, next.y}))) continue;
        if (isFree(next) && !IsInCloseList(next)) out.push_back(next);
    }
}

void AStar::reach(POINT p, int from, POINT goal) {
    const int g = isDiagonal(p, nodes_[from].point) ? kDiagonalCost : kStraightCost;
    // With the goal at (3,0), a step from (0,0) to (1,0) gets 10 * 2 + 10 = 30 and one to (1,1)
    // gets 10 * 3 + 18 = 48.
    const int f = kStraightCost * (std::abs(p.x - goal.x) + std::abs(p.y - goal.y)) + g;
    if (!IsInOpenList(p)) return OpenNote(p, f, g, from);

    const int node = cellAt(p).node;
    // As g covers one step only, an open cell changes parent just when a straight step replaces a
    // diagonal one. Its f then falls by 8, so it can only move up the heap.
    if (g >= nodes_[node].g) return;
    nodes_[node] = {p, f, g, from};
    HeapAheadSort(static_cast<int>(std::ranges::find(openList_, node) - openList_.begin()) + 1);
}

void AStar::OpenNote(POINT p, int f, int g, int parent) {
    const int node = static_cast<int>(nodes_.size());
    cellAt(p) = {.node = node, .open = true};
    nodes_.push_back({p, f, g, parent});
    openList_.push_back(node);
    HeapAheadSort(static_cast<int>(openList_.size()));
}

void AStar::CloseNote(int node) {
    // The node must be the heap's front, since that is the entry removed below. Writing a fresh
    // Cell also clears the open flag.
    cellAt(nodes_[node].point) = {.node = node, .closed = true};
    openList_.front() = openList_.back();
    openList_.pop_back();
    HeapBackSort();
}

void AStar::HeapAheadSort(int position) {
    for (; position > 1 && priorityAt(position) < priorityAt(position / 2); position /= 2) {
        std::swap(openList_[position - 1], openList_[position / 2 - 1]);
    }
}

void AStar::HeapBackSort() {
    const int size = static_cast<int>(openList_.size());
    for (int position = 1, child = 2; child <= size; position = child, child *= 2) {
        if (child < size && priorityAt(child + 1) < priorityAt(child)) ++child;
        // On a tie the entry keeps sinking, so it ends up below others of equal priority.
        if (priorityAt(position) < priorityAt(child)) return;
        std::swap(openList_[position - 1], openList_[child - 1]);
    }
}

void AStar::GetPath(POINT start, int node) {
    Path raw;
    for (; nodes_[node].point != start; node = nodes_[node].parent) raw.push_back(nodes_[node].point);
    raw.push_back(start);
    // A short way is copied goal first and still needs turning round; a straightened one already
    // starts at the start.
    if (optimizePath(raw, path_)) std::ranges::reverse(path_);
}

bool AStar::optimizePath(const Path& in, Path& out) const {
    if (in.size() < 3) {
        out = in;
        return true;
    }
    POINT anchor = in.back();
    // Walks from the start towards the goal. When a cell is out of the anchor's sight, the line to
    // the last visible cell is written and the hidden cell becomes the new anchor, so no cell
    // appears twice. The output is appended to, so it must be empty beforehand.
    for (int i = static_cast<int>(in.size()) - 2; i >= 0; --i) {
        if (canSee(anchor, in[i])) continue;
        addPoints(anchor, in[i + 1], out);
        anchor = in[i];
    }
    addPoints(anchor, in.front(), out);
    return false;
}

void AStar::addPoints(POINT a, POINT b, Path& out) {
    const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    // Avoids a division by zero below. It happens when even the cell next to the anchor was out of
    // sight.
    if (steps == 0) return out.push_back(a);
    const auto along = [steps](int from, int to, int i) {
        const float stride = static_cast<float>(to - from) / static_cast<float>(steps);
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): no cell has a negative coordinate.
        return static_cast<int>(static_cast<float>(from) + stride * static_cast<float>(i) + 0.5f);
    };
    // The longer axis moves one cell per step and the other is rounded: (0,0) to (4,2) gives
    // (0,0), (1,1), (2,1), (3,2), (4,2).
    for (int i = 0; i <= steps; ++i) out.push_back({along(a.x, b.x, i), along(a.y, b.y, i)});
}

bool AStar::canSee(POINT a, POINT b) const {
    Path line;
    addPoints(a, b, line);
    POINT previous = a;
    for (const POINT p : line) {
        if (!isFree(p)) return false;
        if (isDiagonal(previous, p) && !(isFree({p.x, previous.y}) && isFree({previous.x, p.y}))) return false;
        previous = p;
    }
    return true;
}

}  // namespace quorrix
