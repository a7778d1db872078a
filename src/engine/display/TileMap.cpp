/*
 * Reads a grid of letters from a JSON file and keeps it as textured quads, ready to be drawn. The
 * tile size and the legend come first, as each letter of a layer needs both to become a quad in
 * its cell. Tiles are gathered into runs as they are read, and draw skips runs that cannot be
 * visible. Reading errors are recorded in the file object, which create asks at the end whether to
 * hand the map out.
 */
#include "engine/display/TileMap.h"

#include <map>

#include "engine/base/Text.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteSheets.h"
#include "engine/files/JsonFile.h"

namespace quorrix {
namespace {

constexpr char kNoTile = '.';

using Legend = std::map<char, Ptr<SpriteFrame>>;

Size readTileSize(JsonFile& file) {
    const auto sides = file.list(json::member(file.top(), "tile"));
    const Size size = sides.size() == 2 ? Size{file.number(sides[0]), file.number(sides[1])} : Size{};
    if (size.width <= 0 || size.height <= 0) file.refuse("'tile' must be a width and a height");
    return size;
}

Legend readLegend(JsonFile& file) {
    Legend legend;
    for (const auto& entry : file.members(json::member(file.top(), "legend"))) {
        const std::string_view letter = json::nameOf(entry);
        const std::string picture = file.text(entry.value);
        if (letter.size() != 1) file.refuse(concat("'", letter, "' is not a single letter"));
        // Must come before letter[0] is read, as an empty name has no first letter.
        if (!file.isSound()) break;
        // A letter given twice takes the later picture.
        const Ptr<SpriteFrame>& frame = legend[letter[0]] = SpriteSheets::instance().frameOrImage(picture);
        if (!frame) file.refuse(concat("its picture ", picture, " cannot be read"));
    }
    return legend;
}

}  // namespace

Ptr<TileMap> TileMap::create(const std::string& file) {
    JsonFile json("tile map", file);
    auto map = make<TileMap>();
    map->read(json);
    return json.isSound() ? map : nullptr;
}

void TileMap::read(JsonFile& file) {
    const Size tile = readTileSize(file);
    const Legend legend = readLegend(file);
    // A refused legend may hold a null frame, which the loop below would dereference.
    if (!file.isSound()) return;

    Vec2 extent{0};
    for (const JsonValue& layer : file.list(json::member(file.top(), "layers"))) {
        const auto rows = file.list(layer);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            const std::string letters = file.text(rows[row]);
            // Grows to the widest row and the tallest layer: with tiles of 32 x 32, three rows of
            // at most five letters make 160 x 96.
            extent = glm::max(extent, Vec2(letters.size(), rows.size()) * tile.vec());
            for (std::size_t column = 0; column < letters.size(); ++column) {
                // The legend is asked first, so an entry for the gap letter would win over the
                // gap.
                if (const auto entry = legend.find(letters[column]); entry != legend.end()) {
                    // The file lists rows from the top while y grows upwards: of three rows 32
                    // high, the first starts at y = 64.
                    addTile(*entry->second, {Vec2(column, rows.size() - 1 - row) * tile.vec(), tile});
                } else if (letters[column] != kNoTile) {
                    return file.refuse(concat("its legend has no '", letters[column], "'"));
                }
            }
        }
    }
    setContentSize({extent.x, extent.y});
}

void TileMap::addTile(const SpriteFrame& frame, const Rect& cell) {
    // Only the last run is looked at, so quads keep their reading order and later layers cover
    // earlier ones. A gap does not end a run, as just the texture and the row's lower edge are
    // compared.
    const bool continuesRun =
        !runs_.empty() && runs_.back().texture == frame.texture() && runs_.back().area.minY() == cell.minY();
    if (!continuesRun) runs_.push_back({frame.texture(), cell, {}});

    Quad quad = frame.quad();
    // Fits the frame to the cell: a frame 64 wide in a cell 32 wide has a stretch of 0.5, so an
    // edge 10 points in lands 5 points from the cell's origin.
    const Vec2 stretch = cell.size.vec() / frame.size().vec();
    quad.bottomLeft = cell.origin + quad.bottomLeft * stretch;
    quad.topRight = cell.origin + quad.topRight * stretch;

    Run& run = runs_.back();
    run.quads.push_back(quad);
    run.area = run.area.united(cell);
}

void TileMap::draw(Renderer& renderer, const Mat4& world) {
    for (const Run& run : runs_) {
        if (renderer.mayBeVisible(world, run.area)) renderer.drawQuads(material(run.texture), world, run.quads, tint());
    }
}

}  // namespace quorrix
