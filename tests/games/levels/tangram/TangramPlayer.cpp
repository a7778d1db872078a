/*
 * Plays the tangram game for the tests by turning pieces and grid points into places on the
 * screen. Dragging joins two of these: the grip, where a piece is touched, and the finger's goal,
 * where it must end for the piece to land. Both are worked out from the piece's current state at
 * each call, so they hold in the tray and on the board.
 */
#include "TangramPlayer.h"

#include "data/GameUtils.h"
#include "data/JsonConverter.h"
#include "engine/base/Text.h"
#include "ui/pickers/LevelRoutes.h"

namespace quorrix::test {

Dictionary* shippedTangramLevels() { return GameUtils::readDictionaryFromCache("jigsaw_puzzle.dat"); }

void TangramPlayer::openShipped(int index) {
    // Qualified, because the member of the same name would hide the free function.
    quorrix::openLevel(kTangram, shippedTangramLevels(), index);
    step();
}

void TangramPlayer::openLevel(const std::string& blocks, int index) {
    // The same blocks twice, so that index 0 and index 1 differ only in how the game treats them.
    const std::string file = fill(R"({"levels": [{"blocks": [%s]}, {"blocks": [%s]}]})", blocks, blocks);
    quorrix::openLevel(kTangram, JsonConverter::dictionaryFrom(file), index);
    step();
}

std::string TangramPlayer::places() const {
    std::string letters;
    for (int index = 0; index < screen().getPieceCount(); ++index) letters += screen().isPlaced(index) ? 'B' : 't';
    return letters;
}

Vec2 TangramPlayer::gripOf(int index) const {
    std::vector<t_points> triangles;
    piece(index).getTriangels(triangles);
    // The middle of one triangle lies within the piece even when the middle of its box does not. A
    // piece without triangles throws here.
    const auto [a, b, c] = triangles.at(0);
    return piece(index).getNode()->convertToWorldSpace(JPPolygon::toPhysicalPoint((a + b + c) / 3.f));
}

Vec2 TangramPlayer::fingerFor(int index, Vec2 gridPosition) const {
    const Rect box = piece(index).getBoundBox();
    const Vec2 boxCenter = box.center() + gridPosition * JPPolygon::kCellSize;
    // The finger ends a third of the box right of and below the target's centre: 16 and 80 units
    // for a box of 48 by 240.
    return piece(index).getNode()->getParent()->convertToWorldSpace(boxCenter +
                                                                    Vec2{box.size.width, -box.size.height} / 3.f);
}

void TangramPlayer::put(int index, Vec2 gridPosition) {
    drag(gripOf(index), fingerFor(index, gridPosition), 2);
    step(2);
}

void TangramPlayer::solve() {
    for (int index = 0; index < screen().getPieceCount(); ++index) put(index);
}

void TangramPlayer::tapGridPoints(std::initializer_list<Vec2> points) {
    for (const Vec2 point : points) tap(screen().gridToWorldPosition(point));
}

void TangramPlayer::pressHidden(const std::string& name) {
    // Shown first, so that the tap meets a visible button.
    find(name)->setVisible(true);
    tap(name);
}

}  // namespace quorrix::test
