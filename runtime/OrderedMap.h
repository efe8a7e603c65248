#pragma once

#include <functional>

#include <tsl/ordered_map.h>

namespace fox::rt {

// A hash map that iterates in insertion order, for places that write or hash a map in the order its
// entries were added and never reuse a removed entry's place (for that, Dictionary). erase() keeps
// the order of the rest in O(n); unordered_erase() is O(1) and moves the last entry into the hole.
template <class K, class V, class Hash = std::hash<K>, class Eq = std::equal_to<K>>
using OrderedMap = tsl::ordered_map<K, V, Hash, Eq>;

}  // namespace fox::rt
