/*
 * Reads font outlines through FreeType and turns them into 8-bit coverage. Measures are taken in
 * unscaled font units and divided by the em size, so they do not depend on the size that was last
 * rendered. Rendering sets the size on the shared face, loads the outline into its slot, thickens
 * and shifts it there, and then works on a copy that is stroked, rasterized, given a rim and
 * blurred. A step that render cannot do without ends it with an empty result.
 */
#include "engine/text/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace quorrix {
namespace {

using GlyphPtr = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

/// No glyph of a sound font is larger, and a damaged one must not make us allocate without bound.
constexpr FT_Pos kLargestGlyph = 2048;

FT_Library library() {
    static const FT_Library instance = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return created;
    }();
    return instance;
}

/// FreeType counts in 64ths of a pixel.
FT_Pos toFixed(float pixels) { return std::lround(pixels * 64); }

/// FreeType replaces a glyph through a pointer to it, and leaves it alone on failure.
template <class Step>
bool replaceGlyph(GlyphPtr& glyph, Step step) {
    // The pointer lets go during the step, because a successful step destroys the old glyph
    // itself. Afterwards it owns whichever glyph is left, the new or the old one.
    FT_Glyph raw = glyph.release();
    const FT_Error error = step(&raw);
    glyph.reset(raw);
    return !error;
}

void growRoundly(GlyphPtr& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    // Without a stroker the glyph simply stays as thin as it was.
    if (FT_Stroker_New(library(), &stroker)) return;
    FT_Stroker_Set(stroker, toFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Only the outer border is kept, so the result is a solid, larger letter and not a hollow
    // ring.
    replaceGlyph(glyph, [stroker](FT_Glyph* raw) { return FT_Glyph_StrokeBorder(raw, stroker, false, true); });
    FT_Stroker_Done(stroker);
}

bool rasterize(GlyphPtr& glyph) {
    FT_BBox box;
    // The box is measured from the outline, so an oversized glyph is turned away before its bitmap
    // is allocated.
    FT_Glyph_Get_CBox(glyph.get(), FT_GLYPH_BBOX_PIXELS, &box);
    if (box.xMax - box.xMin > kLargestGlyph || box.yMax - box.yMin > kLargestGlyph) return false;
    return replaceGlyph(glyph,
                        [](FT_Glyph* raw) { return FT_Glyph_To_Bitmap(raw, FT_RENDER_MODE_NORMAL, nullptr, true); });
}

Coverage withRim(const FT_Bitmap& bitmap, int rim) {
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    // A blank has no pixels and gets no rim either, so its coverage stays empty.
    if (width == 0 || height == 0) return {};
    Coverage coverage{{width + 2 * rim, height + 2 * rim}, {}};
    coverage.values.resize(static_cast<std::size_t>(coverage.size.width * coverage.size.height));
    for (int row = 0; row < height; ++row) {
        // Rows are copied one by one because the bitmap's pitch may differ from its width. The rim
        // around them keeps the zeros from resize.
        std::copy_n(bitmap.buffer + row * bitmap.pitch, width,
                    coverage.values.begin() + (row + rim) * coverage.size.width + rim);
    }
    return coverage;
}

/// Averages along the rows and swaps them with the columns, so that two calls blur both ways.
Coverage averagedAndTransposed(const Coverage& in, int radius) {
    const auto [width, height] = in.size;
    Coverage out{{height, width}, std::vector<std::uint8_t>(in.values.size())};
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = in.values.data() + y * width;
        int sum = 0;
        // The sum slides along the row, so the cost does not grow with the radius. It starts early
        // to gather the first pixels, and those beyond the ends count as 0. With radius 1, the row
        // 0 0 90 0 0 becomes 0 30 30 30 0.
        for (int x = -radius; x < width; ++x) {
            if (x + radius < width) sum += row[x + radius];
            if (x - radius > 0) sum -= row[x - radius - 1];
            if (x >= 0) out.values.data()[x * height + y] = static_cast<std::uint8_t>(sum / (2 * radius + 1));
        }
    }
    return out;
}

/// Two rounds of averaging come close enough to a bell curve.
void blur(Coverage& coverage, int radius) {
    // The two halves add up to the radius: 5 is split into 2 and 3, and for 1 the empty half is
    // skipped. Coverage therefore spreads by no more than the radius.
    for (const int half : {radius / 2, radius - radius / 2}) {
        if (half > 0) coverage = averagedAndTransposed(averagedAndTransposed(coverage, half), half);
    }
}

}  // namespace

std::unique_ptr<Typeface> Typeface::open(const std::string& path, float extraWeight) {
    FT_Face face = nullptr;
    if (FT_New_Face(library(), path.c_str(), 0, &face) == 0) {
        // The object owns the face before the tests, so a rejected face is closed as well.
        std::unique_ptr<Typeface> typeface(new Typeface(face, extraWeight));
        if (FT_IS_SCALABLE(face) && face->units_per_EM > 0 && face->charmap) return typeface;
    }
    log::error("cannot read font ", path, ": it is damaged or has no outlines");
    return nullptr;
}

Typeface::~Typeface() { FT_Done_Face(face_); }

float Typeface::ascent() const { return toEms(face_->ascender); }

// The descender is negative below the baseline. With 900, -200 and 1000 units per em, the height
// is 1.1.
float Typeface::lineHeight() const { return toEms(face_->ascender - face_->descender); }

bool Typeface::has(char32_t character) const { return FT_Get_Char_Index(face_, character) != 0; }

float Typeface::advance(char32_t character) const {
    // The extra weight is not counted, so thickened letters keep their spacing.
    FT_Fixed units = 0;
    FT_Get_Advance(face_, FT_Get_Char_Index(face_, character), FT_LOAD_NO_SCALE, &units);
    return toEms(units);
}

float Typeface::kerning(char32_t left, char32_t right) const {
    if (!FT_HAS_KERNING(face_)) return 0;
    FT_Vector units{};
    FT_Get_Kerning(face_, FT_Get_Char_Index(face_, left), FT_Get_Char_Index(face_, right), FT_KERNING_UNSCALED, &units);
    return toEms(units.x);
}

Typeface::Rendering Typeface::render(char32_t character, const GlyphStyle& style) {
    // Light hinting sharpens the horizontal strokes and leaves the widths alone; thickening would undo it.
    const FT_Int32 hinting = extraWeight_ > 0 ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    // With no resolution given, FreeType assumes 72 dots per inch, which makes a point equal to a
    // pixel.
    if (FT_Set_Char_Size(face_, 0, toFixed(style.pixelsPerEm), 0, 0)) return {};
    if (FT_Load_Char(face_, character, FT_LOAD_NO_BITMAP | hinting)) return {};
    if (face_->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return {};

    const FT_Pos weight = toFixed(extraWeight_ * style.pixelsPerEm);
    if (weight > 0) FT_Outline_Embolden(&face_->glyph->outline, weight);
    // Emboldening grows the outline to the right and upwards, so it is moved back by half. A
    // weight of 0.02 at 100 pixels per em is 128 units, of which 64 are taken back.
    FT_Outline_Translate(&face_->glyph->outline, toFixed(style.shift) - weight / 2, -weight / 2);

    FT_Glyph copy = nullptr;
    if (FT_Get_Glyph(face_->glyph, &copy)) return {};
    GlyphPtr glyph(copy, FT_Done_Glyph);
    if (style.outline > 0) growRoundly(glyph, style.outline);
    if (!rasterize(glyph)) return {};

    const auto& picture = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
    // The rim is one pixel wider than the blur can reach, so the outermost pixels stay
    // transparent. The position moves out with it: left goes down and top, which counts upwards,
    // goes up.
    const int rim = style.blur + 1;
    Rendering rendering{withRim(picture.bitmap, rim), picture.left - rim, picture.top + rim};
    blur(rendering.coverage, style.blur);
    return rendering;
}

float Typeface::toEms(long fontUnits) const { return static_cast<float>(fontUnits) / face_->units_per_EM; }

}  // namespace quorrix
