#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "runtime/Event.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/base/IScheduledActionCaller.h"

namespace fox::shared {

namespace detail {
// How many calls an action held when the command of `epoch` first scheduled on it.
struct ScheduleMark {
    std::uint64_t epoch = ~std::uint64_t{0};
    size_t before = 0;
    void Note(std::uint64_t now, size_t held) {
        if (epoch == now) return;
        epoch = now;
        before = held;
    }
};
}  // namespace detail

// An event whose calls are queued while commands run and handed to the subscribers only when the
// manager delivers (invokes its OnExecuteScheduled). ScheduledAction<> counts its calls; the forms
// with parameters queue the arguments by value, in scheduling order.
//
// Delivery of one action: nothing while it is already delivering or has nothing pending; else each
// pending call in turn is handed to the subscribers as they are at that call, the pending count
// being read again before every call (so calls scheduled by a subscriber of this action arrive in
// the same pass); afterwards, also when a subscriber throws, the queue is emptied and the exception
// goes on to whoever delivered.
//
// The manager's chain holds only a weak reference to the action, so an action destroyed before its
// manager is simply skipped. The manager must outlive the actions it was given (the engine owns its
// modules, which own their actions).
template <class... Args>
class ScheduledAction {
public:
    using Callback = std::function<void(const Args&...)>;

    explicit ScheduledAction(IScheduledActionCaller& manager)
        : manager_(&manager), state_(std::make_shared<State>()) {
        // The original started from a do-nothing callback, so that delivering never tests for none.
        state_->callbacks.Add([](const Args&...) {});
        std::weak_ptr<State> weak = state_;
        // Every delivery visits every action and most have nothing pending: that is read without
        // taking a reference (the state is alive while the weak reference has not expired).
        manager.OnExecuteScheduled().Add([weak, raw = state_.get()] {
            if (weak.expired() || raw->in_exec || raw->calls.empty()) return;
            if (auto s = weak.lock()) Execute(*s);
        });
        manager.OnDiscardScheduled().Add([weak, m = &manager] {
            if (auto s = weak.lock(); s && s->taken.epoch == m->SchedulingEpoch())
                s->calls.resize(std::min(s->taken.before, s->calls.size()));
        });
    }
    ScheduledAction(const ScheduledAction&) = delete;
    ScheduledAction& operator=(const ScheduledAction&) = delete;

    // Appends one pending call; calls nothing.
    void Schedule(Args... args) {
        state_->taken.Note(manager_->SchedulingEpoch(), state_->calls.size());
        state_->calls.emplace_back(std::move(args)...);
    }

    rt::Subscription Subscribe(Callback callback) { return state_->callbacks.Add(std::move(callback)); }
    bool Unsubscribe(rt::Subscription subscription) { return state_->callbacks.Remove(subscription); }
    rt::ScopedSubscription SubscribeScoped(Callback callback) {
        return state_->callbacks.Subscribe(std::move(callback));
    }

    size_t PendingCalls() const { return state_->calls.size(); }

private:
    struct State {
        rt::Event<const Args&...> callbacks;
        std::vector<std::tuple<Args...>> calls;
        bool in_exec = false;
        detail::ScheduleMark taken;
    };

    static void Execute(State& s) {
        if (s.in_exec || s.calls.empty()) return;
        s.in_exec = true;
        struct Finish {
            State& s;
            ~Finish() {
                s.calls.clear();
                s.in_exec = false;
            }
        } finish{s};
        for (size_t i = 0; i < s.calls.size(); ++i) {
            // A copy: a subscriber that schedules may grow (and move) the queue.
            const std::tuple<Args...> call = s.calls[i];
            std::apply([&s](const Args&... a) { s.callbacks.Invoke(a...); }, call);
        }
    }

    IScheduledActionCaller* manager_;
    std::shared_ptr<State> state_;
};

// The action without parameters: a counter of pending calls.
template <>
class ScheduledAction<> {
public:
    using Callback = std::function<void()>;

    explicit ScheduledAction(IScheduledActionCaller& manager);
    ScheduledAction(const ScheduledAction&) = delete;
    ScheduledAction& operator=(const ScheduledAction&) = delete;

    void Schedule() {
        state_->taken.Note(manager_->SchedulingEpoch(), static_cast<size_t>(state_->calls));
        ++state_->calls;
    }

    rt::Subscription Subscribe(Callback callback) { return state_->callbacks.Add(std::move(callback)); }
    bool Unsubscribe(rt::Subscription subscription) { return state_->callbacks.Remove(subscription); }
    rt::ScopedSubscription SubscribeScoped(Callback callback) {
        return state_->callbacks.Subscribe(std::move(callback));
    }

    int32_t PendingCalls() const { return state_->calls; }

private:
    struct State {
        rt::Event<> callbacks;
        int32_t calls = 0;
        bool in_exec = false;
        detail::ScheduleMark taken;
    };
    static void Execute(State& s);

    IScheduledActionCaller* manager_;
    std::shared_ptr<State> state_;
};

}  // namespace fox::shared
