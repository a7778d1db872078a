#pragma once

#include <utility>

// Look-ups in maps whose values are unique pointers.

namespace quorrix::JXANIM {

/// The object under `key`, or null.
template <typename Map, typename Key>
auto* findOwned(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second.get();
}

/// Removes the entry under `key` and hands over its object, or null.
template <typename Map, typename Key>
typename Map::mapped_type takeOwned(Map& map, const Key& key) {
    const auto found = map.find(key);
    if (found == map.end()) return nullptr;
    return std::move(map.extract(found).mapped());
}

}  // namespace quorrix::JXANIM
