#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace fox::core {

// A callback with an identity, so that it can be removed again by an equal one: a member function
// of an object equals the same member function of the same object, a free function itself, and any
// other callable its own copies (or whatever owner and key it was given).
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class T>
    Callback(T* target, void (T::*method)(Args...))
        : fn_([target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); }),
          target_(target),
          kind_(&typeid(method)) {
        static_assert(sizeof(method) <= sizeof(key_));
        std::memcpy(key_.data(), &method, sizeof(method));
    }

    Callback(void (*function)(Args...)) : fn_(function), kind_(&typeid(function)) {  // NOLINT
        static_assert(sizeof(function) <= 16);
        std::memcpy(key_.data(), &function, sizeof(function));
    }

    // A callable owned by `owner`; equal to another with the same owner and key.
    Callback(const void* owner, std::function<void(Args...)> fn, std::uintptr_t key = 0)
        : fn_(std::move(fn)), target_(owner), kind_(&typeid(Callback)) {
        std::memcpy(key_.data(), &key, sizeof(key));
    }

    // Any other callable: equal only to its own copies.
    template <class F>
    requires(std::is_invocable_r_v<void, F&, Args...> && !std::is_pointer_v<std::decay_t<F>> &&
             !std::is_same_v<std::decay_t<F>, Callback>) Callback(F&& f)  // NOLINT
        : fn_(std::forward<F>(f)), kind_(&typeid(void)) {
        std::uint64_t id = NextId();
        std::memcpy(key_.data(), &id, sizeof(id));
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    void operator()(Args... args) const { fn_(std::forward<Args>(args)...); }

    friend bool operator==(const Callback& a, const Callback& b) {
        return a.kind_ == b.kind_ && a.target_ == b.target_ && a.key_ == b.key_;
    }

private:
    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }

    std::function<void(Args...)> fn_;
    const void* target_ = nullptr;
    const std::type_info* kind_ = nullptr;
    std::array<unsigned char, 16> key_{};
};

}  // namespace fox::core
