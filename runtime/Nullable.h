#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace fox::rt {

// Raised where the original runtime raised its null-reference error: reaching into a null value.
class NullReferenceException : public std::runtime_error {
public:
    NullReferenceException() : std::runtime_error("Object reference not set to an instance of an object.") {}
};

// What a pointer points at, or NullReferenceException for a null one.
template <class TPointer>
auto& Deref(const TPointer& pointer) {
    if (!pointer) throw NullReferenceException();
    return *pointer;
}

// A reference-typed value of the original (string, byte array, list, map) that can be null, distinct
// from empty: the wire and the state hash see the difference (nil against 0xa0 or 0x90). The value is
// stored inline, so a null costs no allocation; reaching into a null raises NullReferenceException
// instead of reading garbage.
template <class T>
class Nullable {
public:
    using value_type = T;

    Nullable() noexcept(std::is_nothrow_default_constructible_v<T>) = default;
    Nullable(std::nullptr_t) noexcept(std::is_nothrow_default_constructible_v<T>) {}
    Nullable(const T& value) : value_(value), has_value_(true) {}
    Nullable(T&& value) noexcept(std::is_nothrow_move_constructible_v<T>)
        : value_(std::move(value)), has_value_(true) {}
    // From anything T is built from: a text literal for a string, a braced list for a container.
    template <class U>
    requires(std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, Nullable> &&
             !std::is_same_v<std::remove_cvref_t<U>, T> &&
             !std::is_same_v<std::remove_cvref_t<U>, std::nullptr_t>)
        // The constraint keeps copies and moves of Nullable away from it.
        // NOLINTNEXTLINE(bugprone-forwarding-reference-overload)
        Nullable(U&& value)
        : value_(std::forward<U>(value)), has_value_(true) {}
    template <class E>
    requires std::is_constructible_v<T, std::initializer_list<E>> Nullable(std::initializer_list<E> items)
        : value_(items), has_value_(true) {}

    Nullable& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }

    bool IsNull() const noexcept { return !has_value_; }
    bool HasValue() const noexcept { return has_value_; }
    explicit operator bool() const noexcept { return has_value_; }

    T& Value() {
        if (!has_value_) throw NullReferenceException();
        return value_;
    }
    const T& Value() const {
        if (!has_value_) throw NullReferenceException();
        return value_;
    }
    T& operator*() { return Value(); }
    const T& operator*() const { return Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    // The value, or `fallback` when null (for texts: what C# string concatenation did with null).
    const T& ValueOr(const T& fallback) const noexcept { return has_value_ ? value_ : fallback; }

    // Makes the value present (empty, or built from the arguments) and returns it.
    template <class... Args>
    T& Emplace(Args&&... args) {
        value_ = T(std::forward<Args>(args)...);
        has_value_ = true;
        return value_;
    }

    void Reset() {
        value_ = T();
        has_value_ = false;
    }

    // For readers that fill the storage in place: present and returned as it was before (the caller
    // overwrites it whole).
    T& StorageForOverwrite() noexcept {
        has_value_ = true;
        return value_;
    }

    friend bool operator==(const Nullable& a, const Nullable& b) {
        return a.has_value_ == b.has_value_ && (!a.has_value_ || a.value_ == b.value_);
    }
    friend bool operator==(const Nullable& a, std::nullptr_t) noexcept { return !a.has_value_; }
    // Against a plain value ("abc", a vector): equal only when present and equal.
    template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, Nullable> &&
             !std::is_same_v<std::remove_cvref_t<U>, std::nullptr_t>) friend bool
    operator==(const Nullable& a, const U& b) {
        return a.has_value_ && a.value_ == b;
    }

private:
    T value_{};
    bool has_value_ = false;
};

// The byte array of the original (written as MessagePack bin).
using Bytes = std::vector<std::uint8_t>;

}  // namespace fox::rt
