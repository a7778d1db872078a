/*
 * Converts between a level dictionary and tangram pieces. Reading takes a texture number and a
 * corner list from each block, checks both and only then creates a piece; writing puts each
 * piece's type and points back under the same two keys. A bad block costs only itself, so the
 * result can be shorter than the list of blocks.
 */
#include "games/levels/tangram/TangramLevel.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"

namespace quorrix {
namespace {

/// Empty unless the list is made of pairs of numbers.
std::vector<Vec2> readCorners(const Array* coordinates) {
    std::vector<Vec2> corners;
    // Steps by pairs: [0, 0, 4, 0, 4, 3] gives the corners (0, 0), (4, 0) and (4, 3).
    for (int i = 0; coordinates && i < coordinates->size(); i += 2) {
        const Number* x = coordinates->at<Number>(i);
        const Number* y = coordinates->at<Number>(i + 1);
        // One missing number drops all the corners, so the caller's count test rejects the whole
        // block instead of building a piece with a distorted outline.
        if (!x || !y) return {};
        corners.emplace_back(x->intValue(), y->intValue());
    }
    return corners;
}

Ptr<Dictionary> writeBlock(const JPPolygon& piece) {
    const auto coordinates = make<Array>();
    for (const Vec2 corner : piece.getPoints()) {
        coordinates->append(make<Number>(saturate<int>(corner.x)));
        coordinates->append(make<Number>(saturate<int>(corner.y)));
    }
    const auto block = make<Dictionary>();
    block->setInt("t", piece.getType());
    block->set("d", coordinates);
    return block;
}

}  // namespace

std::vector<Ptr<JPPolygon>> readTangramLevel(const Dictionary* level) {
    std::vector<Ptr<JPPolygon>> pieces;
    const Array* blocks = level ? level->get<Array>("blocks") : nullptr;
    for (int index = 0; blocks && index < blocks->size(); ++index) {
        const Dictionary* block = blocks->at<Dictionary>(index);
        if (!block) continue;
        const int texture = block->getInt("t");
        std::vector<Vec2> corners = readCorners(block->get<Array>("d"));
        if (texture < 1 || texture > kTangramTextureCount) {
            // `index` also counts the blocks skipped before, so it is the entry's place in the
            // file.
            log::warning("skipped tangram piece ", index, ": \"t\" is not the number of a texture");
        } else if (corners.size() < kFewestTangramCorners) {
            log::warning("skipped tangram piece ", index, ": \"d\" is not a list of three or more corners");
        } else {
            pieces.push_back(JPPolygon::create(texture, std::move(corners), false));
        }
    }
    return pieces;
}

Ptr<Dictionary> writeTangramLevel(std::span<const Ptr<JPPolygon>> pieces) {
    const auto blocks = make<Array>();
    for (const Ptr<JPPolygon>& piece : pieces) blocks->append(writeBlock(*piece));
    const auto level = make<Dictionary>();
    level->set("blocks", blocks);
    return level;
}

}  // namespace quorrix
