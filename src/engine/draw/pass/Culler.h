#pragma once

#include <span>
#include <vector>

#include "engine/draw/pass/Batcher.h"

namespace quorrix {

/// Takes out of a pass what later items paint over, without changing the picture. Panels lie on panels all over the
/// game, and software GL pays for every pixel of each.
class Culler {
public:
    /// Drops the items that are hidden whole, and cuts the hidden parts out of large upright quads.
    void cull(std::span<const DrawItem> items, std::span<const ClipVertex> vertices, PixelSize viewport);

    std::span<const DrawItem> items() const { return items_; }
    std::span<const ClipVertex> vertices() const { return vertices_; }

private:
    /// An upright quad by its lowest and highest corner.
    struct Box {
        ClipVertex low, high;
    };

    void addCover(const PixelRect& cover);
    void keepVisibleParts(DrawItem item, std::span<const ClipVertex> vertices);
    void keepVisibleParts(Box box, std::span<const PixelRect> covers);
    void keep(const Box& box);

    PixelSize viewport_;
    std::vector<PixelRect> covers_;
    std::vector<DrawItem> items_;
    std::vector<ClipVertex> vertices_;
};

}  // namespace quorrix
