#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/AsyncOperation.h"

namespace fox::engine {

namespace detail {
struct RoutineTask;
}

class CoroutineHandle;
struct NextFrame;

// The return type of a routine: a function that the engine steps once per frame until it ends.
// Each step ends in a wait: `co_await nullptr` (the next frame), WaitForSeconds, WaitForEndOfFrame,
// another routine, an AsyncOperation... Start it with MonoBehaviour::StartCoroutine, which runs
// it to its first wait at once. Until started, the object owns the suspended routine.
class [[nodiscard]] Coroutine {
public:
    struct promise_type;
    using handle_type = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    Coroutine(Coroutine&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept {
        if (this != &other) {
            reset();
            h_ = std::exchange(other.h_, {});
        }
        return *this;
    }
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine() { reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    handle_type release() { return std::exchange(h_, {}); }

private:
    explicit Coroutine(handle_type h) : h_(h) {}
    void reset() {
        if (h_) h_.destroy();
        h_ = {};
    }
    handle_type h_;
};

// Awaiting another routine inline: it runs to its first wait at once and the caller goes on when
// it ends; an exception it throws comes out of the co_await.
struct NestedRoutineAwaiter {
    Coroutine::handle_type child;
    Coroutine::handle_type parent;
    ~NestedRoutineAwaiter() {
        if (child) child.destroy();
    }
    bool await_ready() const noexcept { return !child; }
    void await_suspend(Coroutine::handle_type h);
    void await_resume();
};

// Awaiting an asynchronous operation: the routine goes on in the first frame after it is done.
struct AsyncOperationAwaiter {
    std::shared_ptr<AsyncOperation> op;
    bool await_ready() const noexcept { return !op || op->isDone(); }
    void await_suspend(Coroutine::handle_type h);
    void await_resume() const noexcept {}
};

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::handle_type h);
    void await_resume() const noexcept {}
};

template <class T>
struct IsAsyncOperationPtr : std::false_type {};
template <class Op>
struct IsAsyncOperationPtr<std::shared_ptr<Op>> : std::is_base_of<AsyncOperation, Op> {};

struct Coroutine::promise_type {
    detail::RoutineTask* task = nullptr;
    std::exception_ptr error;        // thrown by this routine
    std::exception_ptr child_error;  // thrown by a routine this one awaited inline

    // Frames come from the block pool, so that a routine started every frame (an effect's play)
    // allocates nothing once the pool holds a frame of its size.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    Coroutine get_return_object() { return Coroutine(handle_type::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    // "yield null".
    NextFrameAwaiter await_transform(std::nullptr_t) noexcept { return {}; }
    NestedRoutineAwaiter await_transform(Coroutine&& routine) noexcept { return {routine.release(), {}}; }
    template <class Op>
    requires std::is_base_of_v<AsyncOperation, Op> AsyncOperationAwaiter
    await_transform(std::shared_ptr<Op> op)
    noexcept { return {std::move(op)}; }
    template <class A>
    requires(!IsAsyncOperationPtr<std::remove_cvref_t<A>>::value) A && await_transform(A&& awaitable)
    noexcept { return std::forward<A>(awaitable); }
};

}  // namespace fox::engine
