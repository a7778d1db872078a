#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/draw/Pixels.h"
#include "engine/draw/Texture.h"

namespace quorrix {

/// How much of each pixel a shape covers, in tightly packed rows from the top.
struct Coverage {
    PixelSize size;
    std::vector<std::uint8_t> values;
};

/// The one texture that holds the glyphs of all scalable fonts, so that all their text can share a draw call.
/// When it is full a fresh page takes over; the old one lives as long as labels hold it.
class GlyphAtlas {
public:
    static GlyphAtlas& instance();

    Texture* page();
    /// Where the shape now lies in the page, which may be a fresh one. Empty when no page could hold it.
    PixelRect add(const Coverage& shape);

private:
    /// A row of glyphs of about the same height.
    struct Shelf {
        int top;
        int height;
        int usedWidth;
    };

    Shelf* shelfFor(PixelSize size);

    Ptr<Texture> page_;
    std::vector<Shelf> shelves_;
};

}  // namespace quorrix
