/*
 * Pairs two values so they can be compared, hashed and printed as one. The free helpers decide
 * whether an item counts as empty and reduce its standard hash to 32 bits; GetHashCode combines
 * the two results, and the std::hash specialisation passes that on, so a Tuple can key an
 * unordered container.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/Format.h"

namespace fox::core {

namespace detail {

// Only shared_ptr and optional count as nullable; a raw pointer falls to this default and is
// hashed even when null.
template <class T>
struct IsNullableLike : std::false_type {};
template <class T>
struct IsNullableLike<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsNullableLike<std::optional<T>> : std::true_type {};

template <class T>
bool IsEmptyValue(const T& v) {
    if constexpr (IsNullableLike<T>::value) {
        return !v;
    } else {
        return false;
    }
}

// The default equality hash of a value, taken as the original's 32-bit hash code.
template <class T>
int32_t DefaultHash(const T& v) {
    return static_cast<int32_t>(static_cast<uint32_t>(std::hash<T>{}(v)));
}

}  // namespace detail

// A pair of values with value equality and the text "{0},{1}".
template <class T1, class T2>
class Tuple {
public:
    Tuple(T1 item1, T2 item2) : Item1(std::move(item1)), Item2(std::move(item2)) {}

    T1 Item1;
    T2 Item2;

    // Two shared_ptr items are equal when they hold the same pointer, not equal pointees.
    bool Equals(const Tuple& other) const { return Item1 == other.Item1 && Item2 == other.Item2; }
    friend bool operator==(const Tuple& a, const Tuple& b) { return a.Equals(b); }

    int32_t GetHashCode() const {
        const int32_t h1 = detail::IsEmptyValue(Item1) ? 0 : detail::DefaultHash(Item1);
        if (detail::IsEmptyValue(Item2)) return h1;
        // Shifting the first hash makes order matter: hashes 5 and 3 give 3 ^ 40 = 43, swapped 5 ^
        // 24 = 29. The unsigned shift drops the top three bits.
        return detail::DefaultHash(Item2) ^ static_cast<int32_t>(static_cast<uint32_t>(h1) << 3);
    }

    std::string ToString() const { return ToString({}, rt::Culture::Current()); }
    // The composite format (or "{0},{1}") applied to the two items.
    std::string ToString(std::string_view format, const rt::Culture& culture) const {
        return rt::Format(culture, format.empty() ? std::string_view("{0},{1}") : format, Item1, Item2);
    }
};

}  // namespace fox::core

template <class T1, class T2>
struct std::hash<fox::core::Tuple<T1, T2>> {
    size_t operator()(const fox::core::Tuple<T1, T2>& t) const noexcept {
        return static_cast<size_t>(t.GetHashCode());
    }
};
