/*
 * Loads a font of pictures from its text description and answers questions about its characters.
 * Each line is parsed into the line height, the page name, a character or a kerning pair; only
 * after the last line are the required parts checked, the page loaded and each picture tested
 * against it. Errors travel up as texts, empty for success, and a font with an error is thrown
 * away. Measures stay in pixels inside and are divided by the line height on the way out.
 */
#include "engine/text/BitmapFont.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/draw/TextureCache.h"
#include "engine/files/Files.h"

namespace quorrix {
namespace {

/// The `key=value` fields of one line.
class Fields {
public:
    // Keeps only a view, so the line must outlive the object.
    explicit Fields(std::string_view line) : line_(line) {}

    /// Without its quotes; empty when the field is absent.
    std::string_view text(std::string_view key) const {
        // The space before and the equals sign after make the whole key match: `x` is not found in
        // `max=3` or in `xoffset=3`.
        const std::string start = concat(" ", key, "=");
        const std::size_t place = line_.find(start);
        if (place == std::string_view::npos) return {};
        const std::string_view rest = line_.substr(place + start.size());
        // In `"a.png"` the closing quote is at 6, so 5 characters are taken. A bare value ends at
        // a space, or at the carriage return that a Windows line ending leaves behind.
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1)
                                     : rest.substr(0, rest.find_first_of(" \r"));
    }
    int pixels(std::string_view key) { return number(key, -Image::kMaxSide, Image::kMaxSide); }
    char32_t character(std::string_view key) { return static_cast<char32_t>(number(key, 0, U'\U0010ffff')); }

    /// The key of a number that was absent or out of range.
    std::string_view badKey;

private:
    int number(std::string_view key, int low, int high) {
        const std::optional<int> value = parseInt(text(key));
        if (value && *value >= low && *value <= high) return *value;
        // Returning 0 lets the caller read all its fields and look at `badKey` once, after the
        // last of them.
        badKey = key;
        return 0;
    }

    std::string_view line_;
};

}  // namespace

BitmapFont* BitmapFont::load(const std::string& file) {
    static Immortal<std::unordered_map<std::string, Ptr<BitmapFont>>> fonts;
    // A new name starts as null, and a failed read leaves it null, so the next call tries the file
    // again.
    Ptr<BitmapFont>& font = (*fonts)[file];
    if (!font) font = read(file);
    return font;
}

Ptr<BitmapFont> BitmapFont::read(const std::string& file) {
    const std::string path = Files::instance().resolve(file);
    if (path.empty()) {
        log::missing("font", file);
        return nullptr;
    }
    const auto font = make<BitmapFont>();
    const std::string error = font->readFile(path);
    if (error.empty()) return font;
    log::error("cannot read font ", file, ": ", error);
    return nullptr;
}

std::string BitmapFont::readFile(const std::string& path) {
    // A file that cannot be read counts as an empty one, which the check after the loop turns into
    // an error.
    std::istringstream lines(Files::instance().read(path).value_or(""));
    std::string image;
    for (std::string line; std::getline(lines, line);) {
        if (std::string error = readLine(line, image); !error.empty()) return error;
    }
    // The line height must be above 0 because `advance` and `kerning` divide by it.
    if (lineHeight_ <= 0 || image.empty() || characters_.empty())
        return "it needs a line height, a page and characters";

    texture_ = TextureCache::instance().load(std::filesystem::path(path).replace_filename(image).string());
    if (!texture_) return "its page cannot be read";
    const PixelRect page{0, 0, texture_->pixelSize().width, texture_->pixelSize().height};
    const auto liesOnPage = [&page](const auto& entry) {
        // A blank such as a space has an empty area and may lie anywhere. On a page 256 wide, a
        // picture 10 wide at x 250 is cut to 6 by the intersection, no longer equals itself and is
        // refused.
        return entry.second.area.empty() || intersection(entry.second.area, page) == entry.second.area;
    };
    return std::all_of(characters_.begin(), characters_.end(), liesOnPage) ? "" : "a character lies outside the page";
}

std::string BitmapFont::readLine(std::string_view line, std::string& image) {
    Fields fields(line);
    if (line.starts_with("common ")) {
        lineHeight_ = static_cast<float>(fields.pixels("lineHeight"));
        base_ = fields.pixels("base");
    } else if (line.starts_with("page ")) {
        if (!image.empty()) return "it has more than one page";
        // The name is kept for `readFile`, which looks for the image in the font file's own
        // folder.
        image = fields.text("file");
    } else if (line.starts_with("char ")) {
        // The space in the tag keeps a `chars` line out. Lines with other tags are skipped, and a
        // repeated id replaces the earlier character.
        characters_[fields.character("id")] = {
            {fields.pixels("x"), fields.pixels("y"), fields.pixels("width"), fields.pixels("height")},
            fields.pixels("xoffset"),
            fields.pixels("yoffset"),
            fields.pixels("xadvance")};
    } else if (line.starts_with("kerning ")) {
        kernings_[{fields.character("first"), fields.character("second")}] = fields.pixels("amount");
    }
    return fields.badKey.empty() ? "" : concat("bad value for ", fields.badKey);
}

float BitmapFont::advance(char32_t character) {
    const auto entry = characters_.find(character);
    // An advance of 16 pixels at a line height of 32 is 0.5 em.
    return entry == characters_.end() ? 0 : static_cast<float>(entry->second.advance) / lineHeight_;
}

float BitmapFont::kerning(char32_t left, char32_t right) {
    const auto entry = kernings_.find({left, right});
    return entry == kernings_.end() ? 0 : static_cast<float>(entry->second) / lineHeight_;
}

Glyph BitmapFont::glyph(char32_t character, const GlyphStyle&) {
    const auto entry = characters_.find(character);
    if (entry == characters_.end()) return {};
    // The file counts down from the top of the line: with a base of 26 and an offset of 6, the
    // picture's top is 20 above the baseline.
    return {entry->second.area, entry->second.xOffset, base_ - entry->second.yOffset};
}

}  // namespace quorrix
