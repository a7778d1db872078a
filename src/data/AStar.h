#pragma once

#include <functional>
#include <vector>

namespace quorrix {

struct POINT {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(POINT, POINT) = default;
};

/// Finds a way across a grid and straightens it by line of sight. It heads greedily for the goal, so the way is a
/// plausible one and not always the shortest.
class AStar {
public:
    using Walkable = std::function<bool(int x, int y)>;
    using Path = std::vector<POINT>;

    void Init(int width, int height, Walkable isWalkable);
    /// Replaces the path. It is empty when there is no way, or the start lies outside the grid.
    void Find(int sx, int sy, int ex, int ey);
    /// Neighbouring cells from the start to the goal.
    const Path& path() const { return path_; }

    /// Whether the line between two cells crosses only walkable ones and cuts no blocked corner.
    bool canSee(POINT a, POINT b) const;
    /// Appends the cells of that line, both ends included.
    static void addPoints(POINT a, POINT b, Path& out);
    /// Straightens a path that runs from the goal to the start into one that runs from the start to the goal.
    /// True when it was too short for that and was copied as it is.
    bool optimizePath(const Path& in, Path& out) const;

private:
    struct Cell {
        int node = 0;
        bool open = false;
        bool closed = false;
    };

    struct SearchNode {
        POINT point;
        int f = 0;  ///< The priority: the distance to the goal plus `g`.
        int g = 0;  ///< The cost of the last step alone.
        int parent = 0;
    };

    bool isInside(POINT p) const { return p.x >= 0 && p.x < width_ && p.y >= 0 && p.y < height_; }
    bool isFree(POINT p) const { return isInside(p) && isWalkable_(p.x, p.y); }
    Cell& cellAt(POINT p) { return cells_[static_cast<size_t>(p.y) * width_ + p.x]; }
    bool IsInOpenList(POINT p) { return cellAt(p).open; }
    bool IsInCloseList(POINT p) { return cellAt(p).closed; }

    void OpenNote(POINT p, int f, int g, int parent);
    void CloseNote(int node);
    void GetAroundNode(POINT p, Path& out);
    void reach(POINT p, int from, POINT goal);
    void GetPath(POINT start, int node);

    /// Positions in the heap count from 1.
    int priorityAt(int position) const { return nodes_[openList_[position - 1]].f; }
    void HeapAheadSort(int position);
    void HeapBackSort();

    int width_ = 0;
    int height_ = 0;
    Walkable isWalkable_;
    std::vector<Cell> cells_;
    std::vector<SearchNode> nodes_;
    std::vector<int> openList_;
    Path path_;
};

}  // namespace quorrix
