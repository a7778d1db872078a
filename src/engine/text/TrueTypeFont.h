#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/text/Font.h"
#include "engine/text/Typeface.h"

namespace quorrix {

/// A scalable font. The characters that it lacks come from the Chinese fallback font.
class TrueTypeFont : public Font {
public:
    /// The font of a file on the search paths, kept once read; null, with a log line, when it is missing or bad.
    static TrueTypeFont* load(const std::string& file);
    /// The game's own font, or the installed copy of it; null when there is neither.
    static TrueTypeFont* system();

    explicit TrueTypeFont(std::unique_ptr<Typeface> face) : face_(std::move(face)) {}

    float ascent() const override { return face_->ascent(); }
    float lineHeight() const override { return face_->lineHeight(); }
    float advance(char32_t character) override;
    float kerning(char32_t left, char32_t right) override { return face_->kerning(left, right); }

    std::optional<float> fixedPixelsPerEm() const override { return std::nullopt; }
    Glyph glyph(char32_t character, const GlyphStyle& style) override;
    Texture* texture() override { return GlyphAtlas::instance().page(); }

private:
    Typeface& faceFor(char32_t character) const;
    void forgetGlyphsOfOldPage();

    std::unique_ptr<Typeface> face_;
    std::unordered_map<char32_t, float> advances_;
    std::map<std::pair<char32_t, GlyphStyle>, Glyph> glyphs_;
    Weak<Texture> pageOfGlyphs_;
};

}  // namespace quorrix
