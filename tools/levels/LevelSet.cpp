/*
 * Writes a level set as JSON text and as an SVG sheet of its pictures, both in the order of the
 * set. The sheet is laid out in units, which the view box scales to pixels, and each patch is
 * placed by its picture's top left corner.
 */
#include "levels/LevelSet.h"

#include <array>
#include <string_view>

#include "engine/base/Text.h"

namespace quorrix::levels {
namespace {

constexpr int kPictureSide = 10;
// One unit more than a picture, which leaves a gap between neighbours.
constexpr int kPicturePitch = 11;
constexpr int kPicturesPerRow = 25;
constexpr int kPixelsPerUnit = 7;

constexpr std::array kColors{"#20bfec", "#25e675", "#f2c82d", "#f7503b", "#9a55f5", "#f17020", "#e957e5", "#12a594",
                             "#d5daf2", "#3f6cf0", "#a6dc2c", "#ff9db0", "#b5794a", "#8ff0e4", "#b02d64"};

template <class Item>
std::string joined(const std::vector<Item>& items, std::string_view separator) {
    std::string text;
    for (const Item& item : items) text += concat(text.empty() ? "" : separator, item);
    return text;
}

std::string polygonOf(const Patch& patch, Vec2 topLeft) {
    std::vector<float> coordinates;
    for (const Vec2 corner : patch.corners) {
        coordinates.push_back(topLeft.x + corner.x);
        // SVG's y points down and a patch's up: corner (2, 3) in the picture at (12, 1) goes to
        // (14, 8).
        coordinates.push_back(topLeft.y + kPictureSide - corner.y);
    }
    // Colours start at 1 and repeat after the 15 in the table, so 16 looks like 1.
    return fill("<polygon points='%s' fill='%s'/>\n", joined(coordinates, " "),
                kColors[(patch.color - 1) % kColors.size()]);
}

}  // namespace

std::string jsonList(const std::vector<int>& numbers) { return concat('[', joined(numbers, ","), ']'); }

// The items go in as they are, without quotes or escapes, so each must already be JSON.
std::string jsonList(const std::vector<std::string>& items) { return concat('[', joined(items, ","), ']'); }

std::string levelFileOf(const LevelSet& levels) {
    std::vector<std::string> lines;
    for (const Level& level : levels) lines.push_back(level.json);
    return concat("{\"levels\":[\n", joined(lines, ",\n"), "\n]}\n");
}

std::string contactSheetOf(const LevelSet& levels) {
    const int count = int(levels.size());
    const int width = kPicturesPerRow * kPicturePitch + 1;
    // Rounds up to whole rows: 26 levels take 2 rows, which is 2 * 11 + 1 = 23 units.
    const int height = (count + kPicturesPerRow - 1) / kPicturesPerRow * kPicturePitch + 1;
    std::string svg = fill("<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d' viewBox='0 0 %d %d'>\n",
                           width * kPixelsPerUnit, height * kPixelsPerUnit, width, height);
    svg += "<rect width='100%' height='100%' fill='#171a33'/>\n";
    for (int index = 0; index < count; ++index) {
        const Vec2 topLeft(index % kPicturesPerRow * kPicturePitch + 1, index / kPicturesPerRow * kPicturePitch + 1);
        for (const Patch& patch : levels[index].picture) svg += polygonOf(patch, topLeft);
    }
    return svg + "</svg>\n";
}

}  // namespace quorrix::levels
