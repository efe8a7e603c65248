#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace fox::battle {

// A list that belongs to one unit.
template <class T>
struct MappedList {
    explicit MappedList(std::int32_t id) : Id(id) {}
    std::int32_t Id;
    std::vector<T> List;
};

// A set that belongs to one unit.
template <class T>
struct MappedSet {
    explicit MappedSet(std::int32_t id) : Id(id) {}
    std::int32_t Id;
    std::unordered_set<T> List;
};

}  // namespace fox::battle
