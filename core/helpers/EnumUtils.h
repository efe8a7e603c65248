#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace fox::core {

// The declared values of an enumeration, in declaration order (a value declared under two names
// appears twice). Specialise next to the enumeration with a `Values` array.
template <class E>
struct EnumValues;

template <class E>
concept ListedEnum = std::is_enum_v<E> && requires {
    EnumValues<E>::Values;
};

// Value listings and flag tests; values compare as signed 32-bit integers.
struct EnumUtils {
    // Every declared value, ordered by its value taken as unsigned (negative values last); the
    // argument only picks E.
    template <ListedEnum E>
    static std::vector<E> GetAllItems(E = {}) {
        std::vector<E> out(EnumValues<E>::Values.begin(), EnumValues<E>::Values.end());
        std::stable_sort(out.begin(), out.end(), [](E a, E b) { return Unsigned(a) < Unsigned(b); });
        return out;
    }

    // The declared values whose bits are all set in `value` (a declared zero is always there).
    template <ListedEnum E>
    static std::vector<E> GetAllSelectedItems(E value) {
        std::vector<E> out;
        for (E v : GetAllItems<E>()) {
            if (Contains(value, v)) out.push_back(v);
        }
        return out;
    }

    // True when every bit of `request` is set in `value`.
    template <class E>
    requires std::is_enum_v<E>
    static bool Contains(E value, E request) { return (Signed(request) & ~Signed(value)) == 0; }

private:
    template <class E>
    static std::int32_t Signed(E e) {
        return static_cast<std::int32_t>(static_cast<std::underlying_type_t<E>>(e));
    }
    template <class E>
    static std::uint32_t Unsigned(E e) {
        return static_cast<std::uint32_t>(Signed(e));
    }
};

}  // namespace fox::core
