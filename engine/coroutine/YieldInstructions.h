#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/coroutine/Coroutine.h"

namespace fox::engine {

// GCC 12 destroys a lambda or braced temporary written inside a co_await expression twice: a
// predicate built there that owns something (a shared or weak pointer, a string, a function) would
// release it twice. Such a temporary is refused; name the predicate before the co_await, or capture
// by reference or pointer. A named predicate, and a temporary that owns nothing, are taken.
template <class F>
concept AwaitablePredicate = std::is_constructible_v<std::function<bool()>, F> &&
    (std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>);

// The waits a routine can co_await, named as the engine names them.

// Waits for the next frame (the same as `co_await nullptr`).
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::handle_type h) const;
    void await_resume() const noexcept {}
};

// Game time (scaled); at least one frame even for zero.
struct WaitForSeconds {
    float seconds = 0;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::handle_type h) const;
    void await_resume() const noexcept {}
};

// Real time, independent of the time scale; done at once when no time is left.
struct WaitForSecondsRealtime {
    float seconds = 0;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return seconds <= 0; }
    void await_suspend(Coroutine::handle_type h) const;
    void await_resume() const noexcept {}
};

// The end of the current frame, after LateUpdate (the next frame's when already past it).
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::handle_type h) const;
    void await_resume() const noexcept {}
};

// After the next fixed step's FixedUpdate calls.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::handle_type h) const;
    void await_resume() const noexcept {}
};

// Until the predicate holds, checked now and then once per frame after Update.
struct WaitUntil {
    std::function<bool()> predicate;
    // The concept admits callables only, never a WaitUntil: copies and moves stay the implicit ones.
    template <AwaitablePredicate F>
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload)
    explicit WaitUntil(F&& p) : predicate(std::forward<F>(p)) {}
    bool await_ready() const { return !predicate || predicate(); }
    void await_suspend(Coroutine::handle_type h) const;
    void await_resume() const noexcept {}
};

// While the predicate holds, checked now and then once per frame after Update.
struct WaitWhile {
    std::function<bool()> predicate;
    // The concept admits callables only, never a WaitWhile: copies and moves stay the implicit ones.
    template <AwaitablePredicate F>
    // NOLINTNEXTLINE(bugprone-forwarding-reference-overload)
    explicit WaitWhile(F&& p) : predicate(std::forward<F>(p)) {}
    bool await_ready() const { return !predicate || !predicate(); }
    void await_suspend(Coroutine::handle_type h) const;
    void await_resume() const noexcept {}
};

}  // namespace fox::engine
