#pragma once

// Declaring an analytics event's parameters: the record's public fields, in declaration order, listed
// once by FOX_EVENT(Self, FOX_EVENT_FIELD(a), ...); a field's name is its parameter key on the wire,
// letter for letter. Field types: 32- and 64-bit integers, float, std::string and
// rt::Nullable<std::string> (a null text keeps its key, without a value).
//
//   class LevelUpEventSignal final : public rt::Object {
//       FOX_CLASS(LevelUpEventSignal, "...", rt::Object)
//   public:
//       rt::Nullable<std::string> PlayerId;
//       std::int32_t Level = 0;
//       FOX_EVENT(LevelUpEventSignal, FOX_EVENT_FIELD(PlayerId), FOX_EVENT_FIELD(Level))
//   };

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/Culture.h"
#include "runtime/Format.h"
#include "runtime/Nullable.h"

namespace fox::platform::analytics {

// An event's parameters in order: the key, and the value as text or none.
using EventParameters = std::vector<std::pair<std::string, std::optional<std::string>>>;

template <class Record, class Member>
struct EventField {
    Member Record::*member;
    std::string_view name;
};

template <class Record, class Member>
constexpr EventField<Record, Member> MakeEventField(Member Record::*member, std::string_view name) {
    static_assert(std::is_same_v<Member, std::int32_t> || std::is_same_v<Member, std::int64_t> ||
                      std::is_same_v<Member, float> || std::is_same_v<Member, std::string> ||
                      std::is_same_v<Member, rt::Nullable<std::string>>,
                  "an event parameter is an int32, int64, float or text");
    return {member, name};
}

// A float as the general format of `culture` writes it: seven significant digits at most, the
// culture's decimal separator and signs.
std::string EventFloatText(float value, const rt::Culture& culture);

namespace detail {

inline std::optional<std::string> EventValueText(std::int32_t value, const rt::Culture&) {
    return std::to_string(value);
}
inline std::optional<std::string> EventValueText(std::int64_t value, const rt::Culture&) {
    return std::to_string(value);
}
inline std::optional<std::string> EventValueText(float value, const rt::Culture& culture) {
    return EventFloatText(value, culture);
}
inline std::optional<std::string> EventValueText(const std::string& value, const rt::Culture&) {
    return value;
}
inline std::optional<std::string> EventValueText(const rt::Nullable<std::string>& value, const rt::Culture&) {
    if (value.IsNull()) return std::nullopt;
    return *value;
}

}  // namespace detail

// The keys of a declared event, in order.
template <class T>
std::vector<std::string_view> EventKeys() {
    return std::apply([](const auto&... f) { return std::vector<std::string_view>{f.name...}; },
                      T::FoxEventFields());
}

// The parameter map of one event, built anew.
template <class T>
EventParameters ParametersOf(const T& event, const rt::Culture& culture) {
    EventParameters out;
    std::apply(
        [&](const auto&... f) {
            out.reserve(sizeof...(f));
            (out.emplace_back(std::string(f.name), detail::EventValueText(event.*(f.member), culture)), ...);
        },
        T::FoxEventFields());
    return out;
}

}  // namespace fox::platform::analytics

#define FOX_EVENT_FIELD(field) ::fox::platform::analytics::MakeEventField(&FoxEventSelf::field, #field)

// Put last in the event record's body.
#define FOX_EVENT(Self, ...)                 \
public:                                      \
    using FoxEventSelf = Self;               \
    static constexpr auto FoxEventFields() { \
        return std::make_tuple(__VA_ARGS__); \
    }
