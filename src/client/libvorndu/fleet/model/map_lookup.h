#pragma once

#include <memory>

/// The object that a map of pointers, owning or not, holds for the key; null when it has none.
template <class Map, class Key>
auto* FindIn(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found != map.end() ? std::to_address(found->second) : nullptr;
}
