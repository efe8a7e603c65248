#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Nullable.h"
#include "shared-logic/signals/ParseResult.h"

namespace fox::shared {

class ISharedLogicSignal;

// One constructor seen from the console: how many parameters it takes, and a call that builds the
// signal from parsed values, or gives null when the values do not fit its parameters.
struct SignalConstructor {
    std::size_t ParameterCount = 0;
    std::shared_ptr<ISharedLogicSignal> (*TryCreate)(std::span<const ParseValue> values) = nullptr;
};

// A keyed field of a FOX_SIGNAL that is also a parameter of its value constructor; the codec reads it
// as the plain field it wraps.
template <class Field>
struct SignalArg : Field {};

template <class Field>
constexpr SignalArg<Field> MakeSignalArg(Field field) {
    return {field};
}

// The constructors the console sees of a FOX_SIGNAL class: its value constructor, after the
// parameterless one when the class offers that as well.
template <bool WithEmpty>
struct SignalConstructors {};

namespace detail {

template <class Field>
inline constexpr bool kIsSignalArg = false;
template <class Field>
inline constexpr bool kIsSignalArg<SignalArg<Field>> = true;

template <class T>
using FieldTuple = std::remove_cvref_t<decltype(T::FoxFields())>;

// The positions of T's FOX_ARG fields in its record table, in key order.
template <class T>
constexpr auto SignalArgPositions() {
    return []<std::size_t... I>(std::index_sequence<I...>) {
        constexpr std::size_t count =
            (std::size_t{kIsSignalArg<std::tuple_element_t<I, FieldTuple<T>>>} + ... + 0);
        std::array<std::size_t, count> positions{};
        std::size_t n = 0;
        ((kIsSignalArg<std::tuple_element_t<I, FieldTuple<T>>> ? void(positions[n++] = I) : void()), ...);
        return positions;
    }
    (std::make_index_sequence<std::tuple_size_v<FieldTuple<T>>>{});
}

template <class T>
inline constexpr auto kSignalArgPositions = SignalArgPositions<T>();

// Parameter J of T's value constructor: its J-th FOX_ARG field.
template <class T, std::size_t J>
using SignalArgType = typename std::tuple_element_t<kSignalArgPositions<T>[J], FieldTuple<T>>::member_type;
template <class T, std::size_t J>
inline constexpr auto kSignalArgMember = std::get<kSignalArgPositions<T>[J]>(T::FoxFields()).member;

template <class T, class... A>
constexpr bool FitsSignalArgs() {
    if constexpr (sizeof...(A) == 0 || sizeof...(A) != kSignalArgPositions<T>.size()) {
        return false;
    } else {
        return []<std::size_t... J>(std::index_sequence<J...>) {
            return (std::is_convertible_v<A, SignalArgType<T, J>> && ...);
        }
        (std::index_sequence_for<A...>{});
    }
}

// The arguments of T's value constructor: one per FOX_ARG field, each converting to its field's type
// as a by-value parameter of that type would.
template <class T, class... A>
concept SignalValues = FitsSignalArgs<T, A...>();

template <class M, class V>
void AssignSignalArg(M& member, V&& value) {
    M parameter = std::forward<V>(value);
    member = std::move(parameter);
}

template <class T, class... A>
void AssignSignalArgs(T& signal, A&&... values) {
    [&]<std::size_t... J>(std::index_sequence<J...>) {
        (AssignSignalArg(signal.*kSignalArgMember<T, J>, std::forward<A>(values)), ...);
    }
    (std::index_sequence_for<A...>{});
}

// The parameter types of one constructor.
template <class... Params>
struct Ctor {};

template <class T, std::size_t... J>
Ctor<SignalArgType<T, J>...> ValueCtorOf(std::index_sequence<J...>) {
    return {};
}

// A parsed value as a constructor parameter, under the binding rules of the original's run-time
// construction: an int fits an int and widens to a long or a floating type; a text fits a text; no
// other conversion is made (an int is not an enumeration, a bool or a byte).
template <class P>
std::optional<P> FitParameter(const ParseValue& value) {
    if constexpr (std::is_same_v<P, std::int32_t> || std::is_same_v<P, std::int64_t> ||
                  std::is_same_v<P, float> || std::is_same_v<P, double>) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) return static_cast<P>(*i);
    } else if constexpr (std::is_same_v<P, std::string> || std::is_same_v<P, rt::Nullable<std::string>>) {
        if (const auto* s = std::get_if<std::string>(&value)) return P(*s);
    }
    return std::nullopt;
}

template <class T, class... P, std::size_t... I>
std::shared_ptr<ISharedLogicSignal> Construct(std::span<const ParseValue> values, std::index_sequence<I...>) {
    if (values.size() != sizeof...(P)) return nullptr;
    std::tuple<std::optional<P>...> fitted{FitParameter<P>(values[I])...};
    if (!(std::get<I>(fitted).has_value() && ...)) return nullptr;
    return std::make_shared<T>(std::move(*std::get<I>(fitted))...);
}

template <class T, class... P>
SignalConstructor ConstructorOf(Ctor<P...>) {
    return SignalConstructor{sizeof...(P), [](std::span<const ParseValue> values) {
                                 return Construct<T, P...>(values, std::index_sequence_for<P...>{});
                             }};
}

template <class T, bool WithEmpty>
std::vector<SignalConstructor> ConstructorsOf(SignalConstructors<WithEmpty>) {
    constexpr std::size_t arity = kSignalArgPositions<T>.size();
    static_assert(!WithEmpty || arity > 0, "FOX_SIGNAL_OR_EMPTY is for a signal with FOX_ARG fields");
    std::vector<SignalConstructor> constructors;
    if constexpr (WithEmpty) constructors.push_back(ConstructorOf<T>(Ctor<>{}));
    constructors.push_back(ConstructorOf<T>(ValueCtorOf<T>(std::make_index_sequence<arity>{})));
    return constructors;
}

}  // namespace detail

// The constructors that class T declares, in declaration order.
template <class T>
std::vector<SignalConstructor> ConstructorsOf() {
    return detail::ConstructorsOf<T>(typename T::Constructors{});
}

}  // namespace fox::shared

// Declares a rules signal's record and its constructors from one list, put last in the class body
// like FOX_RECORD: FOX_ARG(key, field) is a keyed field that is also a parameter of the value
// constructor (in key order; explicit when it is the only one), FOX_KEY(key, field) one the caller sets
// after construction. The console sees the value constructor, which is the parameterless one when no
// field is an argument; FOX_SIGNAL_OR_EMPTY offers the parameterless one before it as well.
//
//   rt::Nullable<std::string> CaseId;
//   bool IsAdCase = false;
//   FOX_SIGNAL(ConstructCaseSharedLogicSignal, FOX_ARG(0, CaseId), FOX_KEY(1, IsAdCase))
#define FOX_ARG(key, field) ::fox::shared::MakeSignalArg(FOX_KEY(key, field))
#define FOX_SIGNAL(Self, ...) FOX_SIGNAL_(false, Self __VA_OPT__(, ) __VA_ARGS__)
#define FOX_SIGNAL_OR_EMPTY(Self, ...) FOX_SIGNAL_(true, Self __VA_OPT__(, ) __VA_ARGS__)
#define FOX_SIGNAL_(withEmpty, Self, ...)                                                   \
    FOX_RECORD(Self __VA_OPT__(, ) __VA_ARGS__)                                             \
    using Constructors = ::fox::shared::SignalConstructors<withEmpty>;                      \
    Self() = default;                                                                       \
    template <class... FoxValues>                                                           \
    requires ::fox::shared::detail::SignalValues<Self, FoxValues...>                        \
    explicit(sizeof...(FoxValues) == 1) Self(FoxValues&&... values) {                       \
        ::fox::shared::detail::AssignSignalArgs(*this, std::forward<FoxValues>(values)...); \
    }
