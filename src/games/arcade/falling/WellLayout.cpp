/*
 * Scales and places the playfield to fill the room between marker nodes, comparing the space
 * beside the cards with the space under them.
 */
#include "games/arcade/falling/WellLayout.h"

#include <algorithm>

#include "ui/SceneParts.h"

namespace quorrix::falling {

void fitPlayfield(JXAnimNode& scene) {
    Node* playfield = findPart(&scene, "playfield");
    if (!playfield) return;
    // Markers are converted to the space of the playfield's parent, in which its position is set.
    const auto corner = [&](const char* marker) {
        const Node* node = findPart(&scene, marker);
        return node ? playfield->getParent()->convertToNodeSpace(node->convertToWorldSpace({0, 0})) : Vec2(0);
    };
    const Vec2 size = playfield->getContentSize().vec();
    const Vec2 low = corner("room_low");
    // The smaller ratio makes both sides fit: 200 x 400 in a room of 300 x 400 gives min(1.5, 1) =
    // 1.
    const auto scaleUpTo = [&](Vec2 high) { return std::min((high.x - low.x) / size.x, (high.y - low.y) / size.y); };

    Vec2 high = corner("room_beside_cards");
    if (const Vec2 under = corner("room_under_cards"); scaleUpTo(under) > scaleUpTo(high)) {
        high = under;
        scene.playAnimation("cards_above");
    }
    const float scale = scaleUpTo(high);
    // In the middle of the window, unless the cards are in the way.
    const float x = std::min(playfield->getPositionX(), high.x - size.x * scale / 2);
    playfield->setScale(scale);
    playfield->setPosition(x, (low.y + high.y) / 2);
}

}  // namespace quorrix::falling
