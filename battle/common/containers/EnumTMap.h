#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "core/helpers/EnumUtils.h"
#include "core/logging/ConsoleLog.h"

namespace fox::battle {

// An array with one slot per declared name of TEnum, indexed by the value itself; it serves only
// enumerations whose values run from 0 without gaps (the names are listed with core::EnumValues).
// Values may come from the wire: one outside the slots reads as the default and is never written,
// and both are logged.
template <core::ListedEnum TEnum, class TValue>
class EnumTMap {
public:
    static constexpr std::size_t Count = core::EnumValues<TEnum>::Values.size();

    EnumTMap() = default;

    static bool Contains(TEnum key) {
        const auto index = Index(key);
        return index >= 0 && static_cast<std::size_t>(index) < Count;
    }

    const TValue& operator[](TEnum key) const { return Get(key); }
    const TValue& Get(TEnum key) const {
        if (!Contains(key)) {
            Report(key, "read as empty");
            return Empty();
        }
        return _Map[static_cast<std::size_t>(Index(key))];
    }
    // False, with the refusal logged, for a value outside the enumeration.
    bool Set(TEnum key, TValue value) {
        if (!Contains(key)) {
            Report(key, "write refused");
            return false;
        }
        _Map[static_cast<std::size_t>(Index(key))] = std::move(value);
        return true;
    }
    // The slot itself; null (logged) for a value outside the enumeration.
    TValue* Find(TEnum key) {
        if (!Contains(key)) {
            Report(key, "not found");
            return nullptr;
        }
        return &_Map[static_cast<std::size_t>(Index(key))];
    }

    std::span<TValue, Count> Map() { return _Map; }
    std::span<const TValue, Count> Map() const { return _Map; }

private:
    static std::int64_t Index(TEnum key) {
        return static_cast<std::int64_t>(static_cast<std::underlying_type_t<TEnum>>(key));
    }
    static void Report(TEnum key, const char* what) {
        core::ConsoleLog::LogError("<b>EnumTMap:</b> value <b>" + std::to_string(Index(key)) +
                                   "</b> is outside the enumeration of <b>" + std::to_string(Count) +
                                   "</b> names; " + what);
    }
    static const TValue& Empty() {
        static const TValue empty{};
        return empty;
    }

    std::array<TValue, Count> _Map{};
};

}  // namespace fox::battle
