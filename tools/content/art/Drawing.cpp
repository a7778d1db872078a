/*
 * Reads SVG files and turns them into drawings that can be rendered. The options are first cut out
 * of the opening comment. Then, for each repetition they ask for, variables are filled into the
 * text, palette names become colours, and the size in pixels is worked out. Rendering comes later
 * and goes through the output's cache, so an unchanged drawing does not start rsvg-convert again.
 */
#include "content/art/Drawing.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "content/output/Filter.h"
#include "engine/base/Text.h"

namespace quorrix::content {
namespace {

constexpr std::string_view kPaintAttributes[] = {"fill", "stroke", "stop-color", "flood-color", "color"};
constexpr float kLongestSide = 2048;

/// Takes the YAML map out of the comment above the drawing that starts with a brace. Lines keep their numbers.
Source takeOptions(std::string& svg, const std::string& file) {
    const size_t opening = svg.find("<!-- {");
    // A failed search gives the largest size_t, so a file without such a comment ends here too, as
    // does one whose comment comes after the opening tag.
    if (opening >= svg.find("<svg")) return Source::parse("{}", file);
    const size_t start = svg.find('{', opening);
    const std::string linesAbove(std::count(svg.data(), svg.data() + start, '\n'), '\n');
    const std::string yaml = svg.substr(start, svg.find("-->", start) - start);
    // Leaves just the line breaks of the map, so that XML errors keep their line and the options
    // stay out of the interpolation.
    svg.replace(start, yaml.size(), std::ranges::count(yaml, '\n'), '\n');
    return Source::parse(linesAbove + yaml, file);
}

// Works down the tree from the given element. Only a whole attribute value can name a palette
// colour; a value that the palette does not know stays as it is.
void paint(pugi::xml_node element, const Palette& palette) {
    for (pugi::xml_attribute attribute : element.attributes()) {
        if (std::ranges::count(kPaintAttributes, attribute.name()) == 0) continue;
        if (const auto color = palette.find(attribute.value())) attribute.set_value(toHex(*color).c_str());
    }
    for (const pugi::xml_node child : element.children()) paint(child, palette);
}

int pixelsAlong(const pugi::xml_node svg, const char* side, const Source& options) {
    // Rounds up so that no part of a pixel is cut off: a side of 30.2 at scale 2 is 60.4, and
    // becomes 61.
    const float pixels = std::ceil(svg.attribute(side).as_float() * options.numberOr("scale", kPixelsPerPoint));
    // A missing attribute reads as 0 and fails here. The condition is negated so that NaN, which
    // fails both comparisons, is refused too.
    if (!(pixels >= 1 && pixels <= kLongestSide)) options.fail(concat("the drawing has no usable ", side));
    return static_cast<int>(pixels);
}

Drawing makeVariant(const std::string& svg, const Source& options, const Palette& palette) {
    pugi::xml_document document;
    if (const auto parsed = document.load_string(svg.c_str()); !parsed) {
        // Counts the line breaks before the error and adds one, as lines are numbered from 1.
        const auto line = std::count(svg.data(), svg.data() + std::min<size_t>(parsed.offset, svg.size()), '\n') + 1;
        throw Error(concat(*options.file, ":", line, ": ", parsed.description()));
    }
    const pugi::xml_node top = document.child("svg");
    paint(top, palette);
    std::ostringstream painted;
    document.save(painted, "", pugi::format_raw);

    Drawing drawing{.options = options,
                    .svg = painted.str(),
                    .width = pixelsAlong(top, "width", options),
                    .height = pixelsAlong(top, "height", options)};
    // Follows from the rounded pixels and not from the SVG's own units: 61 pixels are 30.5 points,
    // whatever the scale.
    drawing.picture.size = Size{float(drawing.width), float(drawing.height)} / kPixelsPerPoint;
    return drawing;
}

// Works on its own copy, because the same options are filled in again for the next variant.
Source withVariables(Source value, const Variables& variables) {
    value.scalar = interpolate(value.scalar, variables, value);
    for (Source& item : value.items) item = withVariables(item, variables);
    return value;
}

}  // namespace

// The size is part of it because "scale" changes the pixels without changing the SVG text.
std::string Drawing::recipe() const { return concat(width, "x", height, svg); }

std::string Drawing::render(Output& output) const {
    return output.cached(recipe(), [this] {
        const auto png = runFilter({"rsvg-convert", "--width", toText(width), "--height", toText(height)}, svg);
        if (!png) options.fail("rsvg-convert cannot render this drawing");
        return *png;
    });
}

std::vector<Drawing> readDrawings(Project& project, const std::filesystem::path& file, const std::string& sheet) {
    std::string svg = readFile(file);
    const Source options = takeOptions(svg, file);
    options.allowOnly({"for", "if", "unless", "as", "inset", "folder", "scale"});
    const Source* name = options.find("as");
    const Source* inset = options.find("inset");

    std::vector<Drawing> drawings;
    for (const Variables& variables : project.sources.expander().repetitions(options)) {
        Drawing drawing = makeVariant(interpolate(svg, variables, options), options, project.sources.palette());
        Picture& picture = drawing.picture;
        // Without "as" the name is the file's stem, so a file with several variants needs a
        // variable in "as" to keep them apart.
        picture.name = withExtension(name ? withVariables(*name, variables).text() : file.stem().string(), ".png");
        picture.sheet = sheet;
        // Asks for as many numbers as the default inset has, which is four.
        if (inset) picture.inset = withVariables(*inset, variables).numbers(picture.inset.size());
        // Images and sheet frames share this map, so a name must be unique across both.
        if (!project.pictures.emplace(picture.name, picture).second) {
            options.fail(concat("there is another picture named '", picture.name, "'"));
        }
        drawings.push_back(std::move(drawing));
    }
    return drawings;
}

}  // namespace quorrix::content
