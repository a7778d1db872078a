#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/text/Font.h"

namespace quorrix {

/// A font made of pictures; its em is its line height. Characters that it lacks take no room.
///
/// The file is text, each line a tag and `key=value` fields, in pixels: `common` (lineHeight, base), one `page` (file,
/// which lies beside it), `char` (id, x, y, width, height, xoffset, yoffset, xadvance) and `kerning` (first, second,
/// amount).
class BitmapFont : public Font {
public:
    /// The font of a file on the search paths, kept once read; null, with a log line, when it is missing or bad.
    static BitmapFont* load(const std::string& file);
    /// Reads the file afresh.
    static Ptr<BitmapFont> read(const std::string& file);

    /// In points.
    float size() const { return lineHeight_ / texture_->pixelsPerPoint(); }

    float ascent() const override { return static_cast<float>(base_) / lineHeight_; }
    float lineHeight() const override { return 1; }
    float advance(char32_t character) override;
    float kerning(char32_t left, char32_t right) override;

    std::optional<float> fixedPixelsPerEm() const override { return lineHeight_; }
    Glyph glyph(char32_t character, const GlyphStyle& style) override;
    Texture* texture() override { return texture_; }

private:
    struct Character {
        PixelRect area;
        int xOffset = 0;
        int yOffset = 0;
        int advance = 0;
    };

    /// Each returns what is wrong, or the empty text.
    std::string readFile(const std::string& path);
    std::string readLine(std::string_view line, std::string& image);

    Ptr<Texture> texture_;
    float lineHeight_ = 0;
    int base_ = 0;
    std::unordered_map<char32_t, Character> characters_;
    std::map<std::pair<char32_t, char32_t>, int> kernings_;
};

}  // namespace quorrix
