#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/di/ObjectPtr.h"
#include "core/signals/SignalBus.h"
#include "runtime/Object.h"
#include "runtime/Type.h"
#include "shared-logic/rules/TypeFinder.h"
#include "shared-logic/signals/ParseResult.h"
#include "shared-logic/signals/SignalConstructors.h"

namespace fox::devtools {

// A signal the console made from a line, ready to be fired as its own type.
class ConsoleSignal {
public:
    virtual ~ConsoleSignal() = default;
    virtual const rt::Type& Type() const = 0;
    virtual void Fire(core::SignalBus& bus) const = 0;
    // The signal object of a class record; null for a value record.
    virtual core::ObjectPtr Object() const { return nullptr; }
};
using ConsoleSignalPtr = std::shared_ptr<const ConsoleSignal>;

// A class record the console fires by its run-time type.
class ObjectConsoleSignal final : public ConsoleSignal {
public:
    explicit ObjectConsoleSignal(core::ObjectPtr signal) : signal_(std::move(signal)) {}
    const rt::Type& Type() const override { return signal_->GetType(); }
    void Fire(core::SignalBus& bus) const override { bus.FireDynamicSignal(signal_); }
    core::ObjectPtr Object() const override { return signal_; }

private:
    core::ObjectPtr signal_;
};

// A value record, fired by value.
template <class T>
class ValueConsoleSignal final : public ConsoleSignal {
public:
    explicit ValueConsoleSignal(T signal) : signal_(std::move(signal)) {}
    const rt::Type& Type() const override { return rt::TypeOf<T>(); }
    void Fire(core::SignalBus& bus) const override { bus.FireSignal(signal_); }

private:
    T signal_;
};

// One public constructor as the console sees it: its parameter count, and a call that makes the
// signal from parsed values, or gives null when they do not fit its parameters.
struct ConsoleConstructor {
    std::size_t ParameterCount = 0;
    std::function<ConsoleSignalPtr(std::span<const shared::ParseValue>)> TryCreate;
};

// A signal class the console may create: its command names (none: only its class name, and it stays
// out of the help) and its constructors in declaration order.
struct ConsoleCommandClass {
    shared::NamedClass Class;
    std::vector<ConsoleConstructor> Constructors;
};

namespace detail {

template <class T>
concept HasConsoleAttribute = requires {
    T::Console.ConsoleCommand;
};

template <class T>
ConsoleSignalPtr Hold(T signal) {
    static_assert(!std::is_base_of_v<rt::Object, T>, "a class record is made as a shared pointer");
    return std::make_shared<ValueConsoleSignal<T>>(std::move(signal));
}

template <class T, class U>
ConsoleSignalPtr Hold(std::shared_ptr<U> signal) {
    return std::make_shared<ObjectConsoleSignal>(std::move(signal));
}

}  // namespace detail

// The constructor of T with parameters P...: `make` turns fitted values into the signal (a T or a
// shared pointer to one). The values bind as the original's run-time construction bound them: an int
// fits an int and widens to a long or a floating type, a text fits a text.
template <class T, class... P, class Make>
ConsoleConstructor Constructor(Make make) {
    return ConsoleConstructor{
        sizeof...(P), [make](std::span<const shared::ParseValue> values) -> ConsoleSignalPtr {
            if (values.size() != sizeof...(P)) return nullptr;
            return [&]<std::size_t... I>(std::index_sequence<I...>)->ConsoleSignalPtr {
                std::tuple<std::optional<P>...> fitted{shared::detail::FitParameter<P>(values[I])...};
                if (!(std::get<I>(fitted).has_value() && ...)) return nullptr;
                return detail::Hold<T>(make(std::move(*std::get<I>(fitted))...));
            }
            (std::index_sequence_for<P...>{});
        }};
}

// T's own constructor with parameters P... (an aggregate's fields in order).
template <class T, class... P>
ConsoleConstructor Constructor() {
    return Constructor<T, P...>([](P... values) {
        if constexpr (std::is_base_of_v<rt::Object, T>) {
            return std::make_shared<T>(std::move(values)...);
        } else if constexpr (std::is_constructible_v<T, P...>) {
            return T(std::move(values)...);
        } else {
            return T{std::move(values)...};
        }
    });
}

// The signal classes the console may create, in the order the help lists them. Nothing else can be
// made from a line: a class name that is not here is unknown to the console.
class ConsoleCommands {
public:
    // T under the command names of its ConsoleCommandAttribute when it carries one (else its class
    // name), with these constructors (none given: the parameterless one).
    template <class T, class... Ctors>
    ConsoleCommands& Add(Ctors... constructors) {
        std::optional<std::vector<std::string>> names;
        if constexpr (detail::HasConsoleAttribute<T>) names = T::Console.ConsoleCommand;
        return AddClass<T>(std::move(names), std::move(constructors)...);
    }
    // T under these command names, for a class whose owner gave it none.
    template <class T, class... Ctors>
    ConsoleCommands& Named(std::vector<std::string> names, Ctors... constructors) {
        return AddClass<T>(std::move(names), std::move(constructors)...);
    }
    // Every rules signal with its own constructors; the client routes them into the rules.
    ConsoleCommands& AddSharedLogicSignals();
    ConsoleCommands& AddClass(ConsoleCommandClass entry);

    std::span<const ConsoleCommandClass> All() const { return classes_; }
    std::vector<shared::NamedClass> Classes() const;
    const ConsoleCommandClass* Find(const rt::Type& type) const;

    // The program's table: the console's commands, the test scenes' switches and the commands of
    // the other subsystems.
    static const ConsoleCommands& Program();

private:
    template <class T, class... Ctors>
    ConsoleCommands& AddClass(std::optional<std::vector<std::string>> names, Ctors... constructors) {
        ConsoleCommandClass entry{{&rt::TypeOf<T>(), std::move(names)}, {std::move(constructors)...}};
        if constexpr (sizeof...(Ctors) == 0) entry.Constructors.push_back(Constructor<T>());
        return AddClass(std::move(entry));
    }

    std::vector<ConsoleCommandClass> classes_;
};

}  // namespace fox::devtools
