#include "games/levels/box/BoxLevel.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/base/Log.h"
#include "games/levels/box/DBPBlock.h"
#include "games/levels/box/DBPMap.h"

namespace quorrix {
namespace {

constexpr int kBoardCells = DBPMap::kSide * DBPMap::kSide;

CellMap readMap(const Array& values) {
    CellMap map;
    for (int index = 0; index < std::min(values.size(), kBoardCells); ++index) {
        if (const auto* value = values.at<Number>(index)) {
            map[{index % DBPMap::kSide, index / DBPMap::kSide}] = value->intValue();
        }
    }
    return map;
}

std::nullopt_t skipBlock(std::string_view reason) {
    log::warning("box_puzzle.dat: skipping a piece, as ", reason);
    return std::nullopt;
}

std::optional<BoxLevel::Block> readBlock(const Dictionary* source) {
    const Array* values = source ? source->get<Array>("d") : nullptr;
    if (!values) return skipBlock("it has no cells");
    BoxLevel::Block block{source->getInt("t"), {}};
    if (!DBPMap::isColor(block.color)) return skipBlock("its colour is not 1 to 9");
    const int width = source->getInt("w");
    if (width < 1) return skipBlock("its width is not 1 or more");

    int boxes = 0;
    for (int index = 0; index < values->size(); ++index) {
        const auto* value = values->at<Number>(index);
        const bool isBox = value && value->intValue() == DBPBlock::kBox;
        block.cells[{index % width, index / width}] = isBox ? DBPBlock::kBox : kEmptyCell;
        boxes += isBox;
    }
    if (boxes == 0) return skipBlock("it has no box");
    if (boxes > kBoardCells) return skipBlock("it is larger than the board");
    return block;
}

Ptr<Array> arrayOf(const std::vector<int>& values) {
    const auto array = make<Array>();
    for (const int value : values) array->append(make<Number>(value));
    return array;
}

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

BoxLevel BoxLevel::read(const Dictionary* source) {
    BoxLevel level;
    if (!source) return level;
    if (const auto* map = source->get<Array>("map")) level.map = readMap(*map);
    if (const auto* blocks = source->get<Array>("blocks")) {
        for (int index = 0; index < blocks->size(); ++index) {
            if (auto block = readBlock(blocks->at<Dictionary>(index))) level.blocks.push_back(std::move(*block));
        }
    }
    return level;
}

Ptr<Dictionary> BoxLevel::write(const Board& board, const std::vector<Ptr<DBPBlock>>& pieces) {
    const auto blocks = make<Array>();
    for (const DBPBlock* piece : pieces) blocks->append(writeBlock(*piece));
    const auto level = make<Dictionary>();
    level->set("blocks", blocks);
    level->set("map", arrayOf(board.values()));
    return level;
}

Cell cornerOfColor(const CellMap& map, int color, CellMap* found) {
    Cell corner = kNowhere;
    for (const auto& [cell, value] : map) {
        if (value != color) continue;
        corner = {std::min(corner.column, cell.column), std::min(corner.row, cell.row)};
        if (found) (*found)[cell] = color;
    }
    return corner;
}

}  // namespace quorrix
