#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace fox::shared {

// The member names of an enumeration, for the places that read enumerations as text (definition
// pages, console commands). Specialise with a `Values` array of (name, value) pairs.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = requires {
    EnumNames<E>::Values;
};

// The value of a member name (exact spelling first, then ignoring ASCII case).
template <NamedEnum E>
std::optional<E> ParseEnumName(std::string_view name) {
    for (const auto& [n, v] : EnumNames<E>::Values)
        if (n == name) return v;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const auto& [n, v] : EnumNames<E>::Values) {
        if (n.size() != name.size()) continue;
        bool same = true;
        for (size_t i = 0; i < n.size() && same; ++i) same = lower(n[i]) == lower(name[i]);
        if (same) return v;
    }
    return std::nullopt;
}

// The member name of a value, or empty when the value has none.
template <NamedEnum E>
std::string_view EnumName(E value) {
    for (const auto& [n, v] : EnumNames<E>::Values)
        if (v == value) return n;
    return {};
}

}  // namespace fox::shared
