#pragma once

#include <memory>
#include <string>

#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

struct FT_FaceRec_;

namespace quorrix {

/// The outlines of one font file. Measures are in ems.
class Typeface {
public:
    /// A glyph's coverage, placed as a `Glyph` is. It has a transparent rim, so that filtering finds no neighbour.
    struct Rendering {
        Coverage coverage;
        int left = 0;
        int top = 0;
    };

    /// Null, with a log line, when the file is not a scalable font. `extraWeight` thickens every stroke.
    static std::unique_ptr<Typeface> open(const std::string& path, float extraWeight = 0);
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    float ascent() const;
    float lineHeight() const;
    bool has(char32_t character) const;
    float advance(char32_t character) const;
    float kerning(char32_t left, char32_t right) const;
    Rendering render(char32_t character, const GlyphStyle& style);

private:
    Typeface(FT_FaceRec_* face, float extraWeight) : face_(face), extraWeight_(extraWeight) {}

    float toEms(long fontUnits) const;

    FT_FaceRec_* face_;
    float extraWeight_;
};

}  // namespace quorrix
