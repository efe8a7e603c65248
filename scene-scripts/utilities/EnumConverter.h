#pragma once

#include <functional>
#include <type_traits>

namespace fox::scenescripts {

// A value as an int without boxing: an enumeration's number, else its hash.
template <class T>
struct EnumConverter {
    static int Convert(T value) {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else {
            return static_cast<int>(std::hash<T>{}(value));
        }
    }
};

}  // namespace fox::scenescripts
