/*
 * Turns a level of the box puzzle from its stored dictionary into cells and pieces, and back
 * again. Reading forgives small faults: a bad piece is left out with a warning, and the rest of
 * the level is kept. Colours are the exception, because they tie a piece to its cells in the map
 * and must be unique; a level that repeats one comes back empty. Each piece's colour is checked
 * before the search for repeats, which uses it as an index.
 */
#include "games/levels/box/BoxLevel.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"
#include "games/levels/box/DBPBlock.h"
#include "games/levels/box/DBPMap.h"

namespace quorrix {
namespace {

constexpr int kBoardCells = DBPMap::kSide * DBPMap::kSide;

// Index 11 is column 2 of row 1, as a row has nine cells. Values past the 81st are ignored, and an
// entry that is missing or not a number leaves its cell out of the map.
CellMap readMap(const Array& values) {
    CellMap map;
    for (int index = 0; index < std::min(values.size(), kBoardCells); ++index) {
        if (const auto* value = values.at<Number>(index)) {
            map[{index % DBPMap::kSide, index / DBPMap::kSide}] = value->intValue();
        }
    }
    return map;
}

/// Says which level of the file is at fault, as the file has them in play order.
template <class... Parts>
void warnAbout(int level, std::string_view what, const Parts&... reason) {
    log::warning("box_puzzle.dat: ", what, " the level at index ", level, ", as ", reason...);
}

// Gives nothing for a piece that cannot be used, after a line in the log. The stored height is not
// read, since it follows from the number of cells and the width.
std::optional<BoxLevel::Block> readBlock(const Dictionary* source, int level) {
    const auto skip = [level](std::string_view reason) {
        warnAbout(level, "skipping a piece of", reason);
        return std::nullopt;
    };
    const Array* values = source ? source->get<Array>("d") : nullptr;
    if (!values) return skip("it has no cells");
    BoxLevel::Block block{source->getInt("t"), {}};
    if (!DBPMap::isColor(block.color)) return skip("its colour is not 1 to 9");
    const int width = source->getInt("w");
    // Checked before the loop, which divides by the width.
    if (width < 1) return skip("its width is not 1 or more");

    int boxes = 0;
    for (int index = 0; index < values->size(); ++index) {
        const auto* value = values->at<Number>(index);
        const bool isBox = value && value->intValue() == DBPBlock::kBox;
        // With a width of 2, index 3 is column 1 of row 1. Whatever is not a box is kept as an
        // empty cell, so that the piece's width and height still count it.
        block.cells[{index % width, index / width}] = isBox ? DBPBlock::kBox : kEmptyCell;
        boxes += isBox;
    }
    if (boxes == 0) return skip("it has no box");
    if (boxes > kBoardCells) return skip("it is larger than the board");
    return block;
}

/// A colour that more than one piece has, if any.
std::optional<int> sharedColor(const std::vector<BoxLevel::Block>& blocks) {
    // Indexed by the colour itself, so place 0 stays unused.
    std::array<bool, DBPMap::kColorCount + 1> taken{};
    for (const BoxLevel::Block& block : blocks) {
        if (std::exchange(taken[block.color], true)) return block.color;
    }
    return std::nullopt;
}

Ptr<Array> arrayOf(const std::vector<int>& values) {
    const auto array = make<Array>();
    for (const int value : values) array->append(make<Number>(value));
    return array;
}

// Writes the full rectangle. A cell that the piece does not hold reads as empty, so a short last
// row is filled up and the index still gives column and row when it is read back.
Ptr<Dictionary> writeBlock(const DBPBlock& piece) {
    const int width = piece.getWidth();
    const int height = piece.getHeight();
    std::vector<int> values;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) values.push_back(piece.getBoxFlag({column, row}));
    }
    const auto block = make<Dictionary>();
    block->setInt("t", piece.type());
    block->setInt("w", width);
    block->setInt("h", height);
    block->set("d", arrayOf(values));
    return block;
}

}  // namespace

BoxLevel BoxLevel::read(const Dictionary* source, int index) {
    BoxLevel level;
    if (!source) return level;
    if (const auto* map = source->get<Array>("map")) level.map = readMap(*map);
    if (const auto* blocks = source->get<Array>("blocks")) {
        for (int block = 0; block < blocks->size(); ++block) {
            // An entry that is no dictionary arrives as null and is skipped like any other bad
            // piece. The rest keep their order.
            if (auto sound = readBlock(blocks->at<Dictionary>(block), index)) level.blocks.push_back(std::move(*sound));
        }
    }
    // The screen knows a placed piece by the colour of its cells, and the guide and the hint find a piece's place in
    // "map" by its colour. Leaving out the later piece would still have the first aim at the cells of both, so the
    // level is not played at all.
    if (const std::optional<int> color = sharedColor(level.blocks)) {
        warnAbout(index, "refusing", "two of its pieces have colour ", *color);
        return {};
    }
    return level;
}

// Uses the same keys as read(), with the pieces in the order given. The board's present values
// become "map".
Ptr<Dictionary> BoxLevel::write(const Board& board, const std::vector<Ptr<DBPBlock>>& pieces) {
    const auto blocks = make<Array>();
    for (const DBPBlock* piece : pieces) blocks->append(writeBlock(*piece));
    const auto level = make<Dictionary>();
    level->set("blocks", blocks);
    level->set("map", arrayOf(board.values()));
    return level;
}

// Column and row are taken separately, so the corner need not be a cell of that colour: cells at
// column 3, row 0 and column 2, row 1 give column 2, row 0. `found` may be null.
Cell cornerOfColor(const CellMap& map, int color, CellMap* found) {
    // Larger than any real cell, so the first match replaces it, and without a match it is what
    // comes back.
    Cell corner = kNowhere;
    for (const auto& [cell, value] : map) {
        if (value != color) continue;
        corner = {std::min(corner.column, cell.column), std::min(corner.row, cell.row)};
        if (found) (*found)[cell] = color;
    }
    return corner;
}

}  // namespace quorrix
