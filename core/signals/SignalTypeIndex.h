#pragma once

#include <cstddef>

#include "runtime/Type.h"

namespace fox::core {

// A dense number per signal type (from 1), so that a bus finds a type's list by indexing instead of
// hashing.
class SignalTypeIndex {
public:
    static std::size_t For(const rt::Type& type);
    template <class T>
    static std::size_t Of();
};

namespace detail {
// Filled during static initialization; reads 0 only before that has reached it.
template <class T>
inline const std::size_t kSignalTypeIndex = SignalTypeIndex::For(rt::TypeOf<T>());
}  // namespace detail

template <class T>
std::size_t SignalTypeIndex::Of() {
    std::size_t index = detail::kSignalTypeIndex<T>;
    return index != 0 ? index : For(rt::TypeOf<T>());
}

}  // namespace fox::core
