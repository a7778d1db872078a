#pragma once

#include <compare>
#include <optional>

#include "engine/base/Ref.h"
#include "engine/draw/Pixels.h"
#include "engine/draw/Texture.h"

namespace quorrix {

/// How a glyph is to be turned into pixels.
struct GlyphStyle {
    float pixelsPerEm = 0;
    float shift = 0;    ///< The fraction of a pixel by which the pen lies to the right of a pixel's edge.
    float outline = 0;  ///< Pixels added all round.
    int blur = 0;       ///< The radius in pixels.

    auto operator<=>(const GlyphStyle&) const = default;
};

/// The picture of a glyph, in pixels of its texture.
struct Glyph {
    PixelRect area;  ///< From the texture's top left; empty for a blank.
    int left = 0;    ///< From the pen to the picture's left edge.
    int top = 0;     ///< From the baseline up to its top edge.
};

/// The shapes and measures of characters. Measures are in ems: multiples of the font size.
class Font : public Ref {
public:
    virtual float ascent() const = 0;
    virtual float lineHeight() const = 0;
    virtual float advance(char32_t character) = 0;
    virtual float kerning(char32_t left, char32_t right) = 0;

    /// The one size in pixels of a font made of pictures, which ignores styles; none for a scalable font.
    virtual std::optional<float> fixedPixelsPerEm() const = 0;
    virtual Glyph glyph(char32_t character, const GlyphStyle& style) = 0;
    /// The texture that the latest glyph lies in. When it changes, earlier glyphs remain in the previous one.
    virtual Texture* texture() = 0;
};

}  // namespace quorrix
