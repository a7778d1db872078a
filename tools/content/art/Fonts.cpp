/*
 * Builds the fonts: a definition that is a map is drawn as a bitmap font, and another one names an
 * installed font file, which is copied. For a bitmap font, one pass over the characters builds
 * both the description and an SVG with the glyphs in a row. The SVG is then rendered like other
 * drawings, so the two agree on where a glyph lies.
 */
#include "content/Steps.h"
#include "content/art/Drawing.h"
#include "engine/base/Text.h"

namespace quorrix::content {
namespace {

constexpr int kGapBetweenGlyphs = 2;
constexpr float kBaselineInCell = 0.78f;

/// A white font of equally wide cells in one row.
void writeBitmapFont(const Source& font, Output& output) {
    font.allowOnly({"characters", "family", "size", "cell"});
    const std::filesystem::path page = std::filesystem::path(font.key).replace_extension(".png");
    const glm::ivec2 cell(font.require("cell").pair() * float(kPixelsPerPoint));
    // A cell 30 points high has 60 pixels, and 46.8 is cut to a baseline of 46.
    const int baseline = static_cast<int>(float(cell.y) * kBaselineInCell);

    // The page is named without its folder, as it is written beside the description.
    std::string description = concat("common lineHeight=", cell.y, " base=", baseline, "\npage id=0 file=\"",
                                     page.filename().string(), "\"\n");
    std::string glyphs;
    int left = 0;
    for (const char32_t character : toUtf32(font.require("characters").text())) {
        description += fill("char id=%d x=%d y=0 width=%d height=%d xoffset=0 yoffset=0 xadvance=%d\n", int(character),
                            left, cell.x, cell.y, cell.x);
        // The number stands in for the character, so "<" or "&" needs no escaping. The x is the
        // middle of the cell because the text is anchored there.
        glyphs += fill(R"(<text x="%d" y="%d">&#%d;</text>)", left + cell.x / 2, baseline, int(character));
        // With cells 40 pixels wide the glyphs start at 0, 42 and 84. The gap after the last one
        // stays in the page's width.
        left += cell.x + kGapBetweenGlyphs;
    }
    const std::string svg =
        fill(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" fill="#fff" )"
             R"(text-anchor="middle" font-weight="bold" font-family="%s" font-size="%d">%s</svg>)",
             left, cell.y, font.require("family").text(), font.require("size").integer() * kPixelsPerPoint, glyphs);
    output.write(page, Drawing{.options = font, .svg = svg, .width = left, .height = cell.y}.render(output));
    output.write(font.key, description);
}

}  // namespace

void compileFonts(Project& project) {
    const auto fonts = project.sources.definitions("fonts");
    project.problems.attemptEach(fonts, [&](const Source& font) {
        if (font.isMap()) return writeBitmapFont(font, project.output);
        if (!std::filesystem::exists(font.text())) font.fail(concat("the font ", font.scalar, " is not installed"));
        project.output.write(font.key, readFile(font.scalar));
    });
}

}  // namespace quorrix::content
