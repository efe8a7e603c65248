#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/Nullable.h"
#include "shared-logic/signals/ParseResult.h"

namespace fox::shared {

class ISharedLogicSignal;

// The parameter types of one constructor of a signal class.
template <class... Params>
struct Ctor {};

// The constructors of a signal class, in declaration order; each class names its own as
// `using Constructors = SignalConstructors<Ctor<...>, ...>`.
template <class... Ctors>
struct SignalConstructors {};

// One constructor seen from the console: how many parameters it takes, and a call that builds the
// signal from parsed values, or gives null when the values do not fit its parameters.
struct SignalConstructor {
    std::size_t ParameterCount = 0;
    std::shared_ptr<ISharedLogicSignal> (*TryCreate)(std::span<const ParseValue> values) = nullptr;
};

namespace detail {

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

template <class T, class... Ctors>
std::vector<SignalConstructor> ConstructorsOf(SignalConstructors<Ctors...>) {
    return {ConstructorOf<T>(Ctors{})...};
}

}  // namespace detail

// The constructors that class T declares.
template <class T>
std::vector<SignalConstructor> ConstructorsOf() {
    return detail::ConstructorsOf<T>(typename T::Constructors{});
}

}  // namespace fox::shared
