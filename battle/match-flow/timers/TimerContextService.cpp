/*
 * Runs an action after a delay when a signal asks for it. An init signal starts a coroutine under
 * the given id; the entry in the dictionary marks that id as taken until the timer ends, a stop
 * signal arrives or the service unloads. Stopping a timer drops its action without running it.
 */
#include "battle/match-flow/timers/TimerContextService.h"

#include <utility>

#include "engine/coroutine/YieldInstructions.h"
#include "runtime/Format.h"

namespace fox::battle {

void TimerContextService::Load() {
    _SignalBus->Subscribe<InitTimerSignal>([this](const InitTimerSignal& s) { OnInitTimer(s); }, this);
    _SignalBus->Subscribe<StopTimer>([this](const StopTimer& s) { OnStopTimer(s); }, this);
}

void TimerContextService::Unload() {
    // A routine left running would touch this service's dictionary after the unload.
    for (auto& [id, routine] : _TimerDictionary)
        if (routine.running() && _RoutineExecutor) _RoutineExecutor->StopCoroutine(routine);
    _TimerDictionary.clear();
}

void TimerContextService::OnInitTimer(const InitTimerSignal& signal) {
    if (_TimerDictionary.count(signal.TimerId)) {
        _Logger->LogWarning("<b>timer with id " + signal.TimerId + "  --  " +
                            rt::ToInvariantString(signal.TimerDue) + "  already exists</b>");
        return;
    }
    if (!_RoutineExecutor) return;
    // The entry goes in first: a timer that ends at once removes it itself.
    _TimerDictionary[signal.TimerId] = {};
    auto handle =
        _RoutineExecutor->StartCoroutine(Run(signal.TimerId, signal.TimerDue, signal.TimeIsUpAction));
    // If the timer has already ended, its entry is gone, and storing the handle would block the id
    // for good.
    if (auto it = _TimerDictionary.find(signal.TimerId); it != _TimerDictionary.end())
        it->second = std::move(handle);
}

void TimerContextService::OnStopTimer(const StopTimer& signal) {
    auto it = _TimerDictionary.find(signal.TimerId);
    if (it == _TimerDictionary.end()) return;
    if (it->second.running() && _RoutineExecutor) _RoutineExecutor->StopCoroutine(it->second);
    _TimerDictionary.erase(it);
}

// The arguments are taken by value because the coroutine outlives the signal they came from.
engine::Coroutine TimerContextService::Run(std::string id, float due, std::function<void()> action) {
    co_await engine::WaitForSeconds(due);
    if (action) action();
    // Erased only after the action, so an action cannot restart a timer under its own id.
    _TimerDictionary.erase(id);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::TimerContextService)
