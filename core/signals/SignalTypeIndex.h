#pragma once

#include <cstddef>

#include "runtime/Type.h"

namespace fox::core {

// A dense number per signal type, so that a bus finds a type's list by indexing instead of hashing.
class SignalTypeIndex {
public:
    static std::size_t For(const rt::Type& type);
    template <class T>
    static std::size_t Of() {
        static const std::size_t index = For(rt::TypeOf<T>());
        return index;
    }
};

}  // namespace fox::core
