/*
 * Stores a callable in an aligned buffer inside the wrapper and reaches it through a static table
 * of call, move and destroy functions made for its concrete type. Construction builds the callable
 * and then sets the table pointer; calls, moves and destruction go through that pointer. A null
 * table pointer means the buffer holds nothing, so pointer and buffer must change together.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace fox::rt {

// A move-only callable kept inside the object, never on the heap: for callbacks made every frame.
// A callable larger than `Capacity` does not compile; an empty std::function or a null function
// pointer makes an empty one, which throws std::bad_function_call when called, as std::function.
template <class Signature, std::size_t Capacity = 64>
class InplaceFunction;

template <class R, class... Args, std::size_t Capacity>
class InplaceFunction<R(Args...), Capacity> {
public:
    InplaceFunction() = default;
    InplaceFunction(std::nullptr_t) {}
    template <class F, class Fn = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<Fn, InplaceFunction> &&
                                       std::is_invocable_r_v<R, Fn&, Args...>>>
    InplaceFunction(F&& f) {
        static_assert(sizeof(Fn) <= Capacity,
                      "the callable does not fit: capture less or raise the capacity");
        static_assert(alignof(Fn) <= alignof(std::max_align_t), "the callable is over-aligned");
        // These kinds can be null themselves. Returning before the table pointer is set leaves the
        // wrapper empty, so operator bool reports false instead of hiding a null target.
        if constexpr (std::is_pointer_v<Fn> || std::is_member_pointer_v<Fn> || IsStdFunction<Fn>::value) {
            if (!f) return;
        }
        ::new (static_cast<void*>(storage_)) Fn(std::forward<F>(f));
        ops_ = &kOps<Fn>;
    }
    InplaceFunction(InplaceFunction&& other) noexcept { Take(other); }
    InplaceFunction& operator=(InplaceFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }
    InplaceFunction& operator=(std::nullptr_t) {
        Reset();
        return *this;
    }
    InplaceFunction(const InplaceFunction&) = delete;
    InplaceFunction& operator=(const InplaceFunction&) = delete;
    ~InplaceFunction() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    R operator()(Args... args) const {
        if (!ops_) throw std::bad_function_call();
        return ops_->call(storage_, std::forward<Args>(args)...);
    }

private:
    template <class T>
    struct IsStdFunction : std::false_type {};
    template <class S>
    struct IsStdFunction<std::function<S>> : std::true_type {};

    struct Ops {
        R (*call)(void*, Args&&...);
        void (*move)(void* to, void* from);
        void (*destroy)(void*);
    };
    template <class Fn>
    static constexpr Ops kOps{[](void* f, Args&&... args) -> R {
                                  return std::invoke(*static_cast<Fn*>(f), std::forward<Args>(args)...);
                              },
                              [](void* to, void* from) {
                                  ::new (to) Fn(std::move(*static_cast<Fn*>(from)));
                                  // The source callable's life ends here, so Take must clear the
                                  // source's table pointer or it would be destroyed twice.
                                  static_cast<Fn*>(from)->~Fn();
                              },
                              [](void* f) { static_cast<Fn*>(f)->~Fn(); }};

    void Reset() {
        if (ops_) ops_->destroy(storage_);
        ops_ = nullptr;
    }
    // Expects this wrapper to be empty: the move constructs over the buffer without destroying
    // what was there, which is why move assignment calls Reset first. An empty source leaves this
    // one empty.
    void Take(InplaceFunction& other) {
        if (!other.ops_) return;
        other.ops_->move(storage_, other.storage_);
        ops_ = std::exchange(other.ops_, nullptr);
    }

    // Mutable because the call operator is const while the callable may change its own captured
    // state.
    alignas(std::max_align_t) mutable unsigned char storage_[Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace fox::rt
