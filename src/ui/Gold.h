#pragma once

#include <functional>

namespace quorrix {

class Node;

/// Changes the player's gold by `amount`, which may be negative, and refreshes the menu. It asks for no save.
void addGold(int amount);

/// Flies coins and pays `amount` when they land, then calls `onPaid`. The gold is paid exactly once: at once when
/// either node is null or off stage or the effect is missing, and early when the flight is cut short. So `onPaid`
/// must hold what it touches weakly.
void payFlyingGold(Node* from, Node* to, int amount, std::function<void()> onPaid = {});

/// Ends every flight's wait now, so that a save made next holds the gold that is still in the air.
void landAllFlyingGold();

}  // namespace quorrix
