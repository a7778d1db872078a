/*
 * Packs glyph shapes into a shared page, side by side on shelves that are stacked from the top. A
 * shape goes on a shelf of its rounded height with room left, or else on a new one; when neither
 * is possible, a fresh page is begun.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/base/Immortal.h"

namespace quorrix {
namespace {

constexpr PixelSize kPageSize{1024, 2048};
constexpr int kShelfHeightStep = 8;

}  // namespace

GlyphAtlas& GlyphAtlas::instance() {
    static Immortal<GlyphAtlas> atlas;
    return *atlas;
}

Texture* GlyphAtlas::page() {
    if (!page_) page_ = make<Texture>(kPageSize, Texture::Format::Coverage);
    return page_;
}

PixelRect GlyphAtlas::add(const Coverage& shape) {
    const PixelSize size = shape.size;
    if (size.empty() || size.width > kPageSize.width || size.height > kPageSize.height) return {};
    Shelf* shelf = shelfFor(size);
    if (!shelf) {
        page_.reset();
        shelves_.clear();
        // This cannot fail: the size was checked above, and the page's height is a multiple of the
        // shelf step.
        shelf = shelfFor(size);
    }
    const PixelRect area{shelf->usedWidth, shelf->top, size.width, size.height};
    shelf->usedWidth += size.width;
    page()->write(area, shape.values);
    return area;
}

GlyphAtlas::Shelf* GlyphAtlas::shelfFor(PixelSize size) {
    // Heights of 9 to 16 all become 16, so glyphs of similar height share shelves.
    const int height = (size.height + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.usedWidth + size.width <= kPageSize.width) return &shelf;
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    if (top + height > kPageSize.height) return nullptr;
    shelves_.push_back({top, height, 0});
    return &shelves_.back();
}

}  // namespace quorrix
