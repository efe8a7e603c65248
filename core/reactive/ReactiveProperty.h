#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/frame/FrameEvent.h"

namespace fox::core {

namespace detail {

template <class T>
struct ReactiveShared : std::false_type {};
template <class T>
struct ReactiveShared<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};

// The value type's own equality: a record compares by its equality operator when it has one, else
// by identity; two nulls are equal, null and a record are not.
template <class T>
bool ReactiveEquals(const T& a, const T& b) {
    if constexpr (ReactiveShared<T>::value) {
        if (a == b) return true;
        if (!a || !b) return false;
        if constexpr (std::equality_comparable<typename ReactiveShared<T>::Element>) {
            return *a == *b;
        } else {
            return false;
        }
    } else {
        return a == b;
    }
}

}  // namespace detail

// The read-only face of an observable value: readers look at Value and subscribe to OnChange; only
// the owner of the ReactiveProperty writes. OnChange hears of real changes only, with the new value,
// in subscription order (the rules of FrameEvent: a subscription made or removed by a callback counts
// from the next change).
template <class TValue>
class IReadonlyReactiveProperty {
public:
    IReadonlyReactiveProperty(const IReadonlyReactiveProperty&) = delete;
    IReadonlyReactiveProperty& operator=(const IReadonlyReactiveProperty&) = delete;

    const TValue& Value() const { return _Value; }

    FrameEvent<TValue> OnChange;

protected:
    explicit IReadonlyReactiveProperty(TValue value) : _Value(std::move(value)) {}
    ~IReadonlyReactiveProperty() = default;

    TValue _Value;
};

// One stored value and the callbacks told when it really changes. A record value is a shared
// reference that the property neither owns nor frees.
template <class TValue>
class ReactiveProperty final : public IReadonlyReactiveProperty<TValue> {
public:
    ReactiveProperty() : IReadonlyReactiveProperty<TValue>(TValue{}) {}
    explicit ReactiveProperty(TValue value) : IReadonlyReactiveProperty<TValue>(std::move(value)) {}
    explicit ReactiveProperty(typename FrameEvent<TValue>::Handler onChange) : ReactiveProperty() {
        this->OnChange.Add(std::move(onChange));
    }
    ReactiveProperty(TValue value, typename FrameEvent<TValue>::Handler onChange)
        : IReadonlyReactiveProperty<TValue>(std::move(value)) {
        this->OnChange.Add(std::move(onChange));
    }

    using IReadonlyReactiveProperty<TValue>::Value;

    // Stores a value that differs from the stored one, then tells every subscriber; a callback that
    // throws ends the notification (the value stays stored) and the error reaches the writer. A
    // subscriber that writes again notifies at once; the outer notification then goes on with its own
    // value.
    void SetValue(TValue value) {
        if (detail::ReactiveEquals(this->_Value, value)) return;
        this->_Value = value;
        this->OnChange.Invoke(std::move(value));
    }
};

}  // namespace fox::core
