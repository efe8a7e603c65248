#pragma once

#include <cstddef>
#include <type_traits>

namespace fox::shared {

// Tells whether a list is still the one a cache was built from: the lists the rules cache over are
// only appended to or replaced, so the same storage and length mean the same entries.
struct ListStamp {
    const void* storage = nullptr;
    std::size_t length = 0;

    template <class List>
    requires(!std::is_pointer_v<List>) static ListStamp Of(const List& list) {
        return {list.data(), list.size()};
    }
    // A missing list stamps as an empty one.
    template <class List>
    static ListStamp Of(const List* list) {
        return list ? Of(*list) : ListStamp{};
    }
    bool operator==(const ListStamp&) const = default;
};

}  // namespace fox::shared
