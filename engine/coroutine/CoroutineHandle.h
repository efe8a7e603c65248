#pragma once

#include <memory>

#include "engine/coroutine/Coroutine.h"

namespace fox::engine {

class Component;

namespace detail {
// What a handle shares with the running routine.
struct RoutineState {
    RoutineTask* task = nullptr;  // null once the routine has ended
    const Component* host = nullptr;
    int waiters = 0;
    bool finished() const { return task == nullptr; }
};
}  // namespace detail

// A started routine, as StartCoroutine returns it: stop it with StopCoroutine, or co_await it
// from another routine to go on when it ends. An empty handle refers to nothing.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    explicit CoroutineHandle(std::shared_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

    explicit operator bool() const { return state_ != nullptr; }
    // Still running (not ended, stopped or ended with its host).
    bool running() const { return state_ && !state_->finished(); }
    const std::shared_ptr<detail::RoutineState>& state() const { return state_; }
    friend bool operator==(const CoroutineHandle& a, const CoroutineHandle& b) {
        return a.state_ == b.state_;
    }

    struct Awaiter {
        std::shared_ptr<detail::RoutineState> state;
        bool await_ready() const noexcept { return !state || state->finished(); }
        void await_suspend(Coroutine::handle_type h);
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

private:
    std::shared_ptr<detail::RoutineState> state_;
};

}  // namespace fox::engine
