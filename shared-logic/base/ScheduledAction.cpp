/*
 * Counts calls without arguments and replays them on delivery. The constructor hooks one handler
 * for delivery and one for discarding into the manager, and both share the action's state.
 */
#include "shared-logic/base/ScheduledAction.h"

#include <algorithm>

namespace fox::shared {

ScheduledAction<>::ScheduledAction(IScheduledActionCaller& manager)
    : manager_(&manager), state_(std::make_shared<State>()) {
    state_->callbacks.Add([] {});
    std::weak_ptr<State> weak = state_;
    // Read without taking a reference first: see the form with parameters.
    manager.OnExecuteScheduled().Add([weak, raw = state_.get()] {
        if (weak.expired() || raw->in_exec || raw->calls == 0) return;
        if (auto s = weak.lock()) Execute(*s);
    });
    manager.OnDiscardScheduled().Add([weak, m = &manager] {
        // With 2 calls held before the command and 3 added by it, min(5, 2) leaves 2; if a
        // delivery has already zeroed the count, min(0, 2) keeps it 0.
        if (auto s = weak.lock(); s && s->taken.epoch == m->SchedulingEpoch())
            s->calls = std::min(s->calls, static_cast<int32_t>(s->taken.before));
    });
}

void ScheduledAction<>::Execute(State& s) {
    if (s.in_exec || s.calls == 0) return;
    s.in_exec = true;
    struct Finish {
        State& s;
        ~Finish() {
            s.calls = 0;
            s.in_exec = false;
        }
    } finish{s};
    for (int32_t i = 0; i < s.calls; ++i) s.callbacks.Invoke();
}

}  // namespace fox::shared
