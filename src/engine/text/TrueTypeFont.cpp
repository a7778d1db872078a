/*
 * Opens fonts once, keeps them, and serves their measures and rendered glyphs. A character comes
 * from the font's own face, or from one fallback face that the fonts share. Rendered glyphs go
 * into the shared atlas, and a font remembers them only as long as the atlas stays on the same
 * page.
 */
#include "engine/text/TrueTypeFont.h"

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

namespace quorrix {
namespace {

struct StockFont {
    const char* packaged;
    const char* installed;
    float extraWeight;
};

constexpr StockFont kSystemFont{"fonts/Quicksand-Bold.ttf", "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                0};
/// It comes in one weight only, which is too light beside the bold system font.
constexpr StockFont kFallbackFont{"fonts/wqy-microhei.ttc", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0.02f};

std::unique_ptr<Typeface> openStock(const StockFont& font) {
    for (const char* file : {font.packaged, font.installed}) {
        const std::string path = Files::instance().resolve(file);
        if (path.empty()) continue;
        // A packaged file that is found but cannot be opened also leads on to the installed copy.
        if (std::unique_ptr<Typeface> face = Typeface::open(path, font.extraWeight)) return face;
    }
    log::missing("font", font.packaged);
    return nullptr;
}

Ptr<TrueTypeFont> fontOf(std::unique_ptr<Typeface> face) {
    return face ? make<TrueTypeFont>(std::move(face)) : nullptr;
}

Typeface* fallbackFace() {
    // The result is kept even when it is null, so a missing fallback is searched for only once.
    static Immortal<std::unique_ptr<Typeface>> face(openStock(kFallbackFont));
    return face->get();
}

}  // namespace

TrueTypeFont* TrueTypeFont::load(const std::string& file) {
    static Immortal<std::unordered_map<std::string, Ptr<TrueTypeFont>>> fonts;
    // A failed load leaves a null entry, which counts as not loaded: the next call tries again.
    Ptr<TrueTypeFont>& font = (*fonts)[file];
    if (font) return font;
    const std::string path = Files::instance().resolve(file);
    if (path.empty()) {
        log::missing("font", file);
        return nullptr;
    }
    return font = fontOf(Typeface::open(path));
}

TrueTypeFont* TrueTypeFont::system() {
    static Immortal<Ptr<TrueTypeFont>> font(fontOf(openStock(kSystemFont)));
    return *font;
}

float TrueTypeFont::advance(char32_t character) {
    // Advances are in ems and have nothing to do with the atlas, so they outlast a change of page.
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) entry->second = faceFor(character).advance(character);
    return entry->second;
}

Glyph TrueTypeFont::glyph(char32_t character, const GlyphStyle& style) {
    forgetGlyphsOfOldPage();
    if (const auto known = glyphs_.find({character, style}); known != glyphs_.end()) return known->second;
    const Typeface::Rendering rendering = faceFor(character).render(character, style);
    const Glyph glyph{GlyphAtlas::instance().add(rendering.coverage), rendering.left, rendering.top};
    // Adding the glyph may have begun a new page. The older entries must go before this one is
    // stored, or areas of two pages would mix.
    forgetGlyphsOfOldPage();
    return glyphs_[{character, style}] = glyph;
}

Typeface& TrueTypeFont::faceFor(char32_t character) const {
    if (face_->has(character)) return *face_;
    Typeface* fallback = fallbackFace();
    // When neither face has the character, the font's own face supplies its glyph for missing
    // characters.
    return fallback && fallback->has(character) ? *fallback : *face_;
}

void TrueTypeFont::forgetGlyphsOfOldPage() {
    if (pageOfGlyphs_.get() == texture()) return;
    glyphs_.clear();
    pageOfGlyphs_ = texture();
}

}  // namespace quorrix
