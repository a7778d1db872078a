#pragma once

#include <utility>
#include <vector>

#include "engine/base/Random.h"

// The standard library's own draws differ from one implementation to the next, and the levels must not.

namespace quorrix::levels {

/// There must be at least one item.
template <class Items>
auto anyOf(const Items& items, Random& random) {
    return items[random.between(0, int(items.size()) - 1)];
}

template <class Item>
void shuffle(std::vector<Item>& items, Random& random) {
    for (int last = int(items.size()) - 1; last > 0; --last) std::swap(items[last], items[random.between(0, last)]);
}

}  // namespace quorrix::levels
