/*
 * Runs countdowns and count-ups on a supplied executor and hands whole seconds to the text
 * callback. Each start call adds a routine without stopping earlier ones, so a caller that wants a
 * single timer must call StopTimer first. Without an executor, starting and stopping do nothing.
 * Only the countdown writes ElapsedFlooredTime.
 */
#include "ui/timers/TimerController.h"

#include <cmath>
#include <utility>

#include "engine/coroutine/YieldInstructions.h"
#include "engine/time/Time.h"

namespace fox::ui {

TimerController::TimerController(std::shared_ptr<core::ICoroutineExecutor> routineExecutor,
                                 std::function<void(std::int32_t)> onTextSet)
    : _RoutineExecutor(std::move(routineExecutor)), _OnTextSet(std::move(onTextSet)) {}

TimerController::~TimerController() {
    // The routines call back into this object: none may outlive it.
    StopTimer();
}

void TimerController::StartDescendingTimer(float seconds, std::function<void()> callback) {
    if (!_RoutineExecutor) return;
    _Routines.push_back(_RoutineExecutor->StartCoroutine(Descending(seconds, std::move(callback))));
}

void TimerController::StartAscendingTimer() {
    if (!_RoutineExecutor) return;
    _Routines.push_back(_RoutineExecutor->StartCoroutine(Ascending()));
}

void TimerController::StopTimer() {
    if (!_RoutineExecutor) return;
    // Handles stay in the list after their routines end, so running() picks out those still to be
    // stopped.
    for (const auto& routine : _Routines)
        if (routine.running()) _RoutineExecutor->StopCoroutine(routine);
}

namespace {

// Rounds up and clamps to the int32 range, since casting an out-of-range double is undefined. NaN
// and infinity give 0.
std::int32_t CeilToInt(double value) {
    if (!std::isfinite(value)) return 0;
    const double up = std::ceil(value);
    if (up >= 2147483647.0) return 2147483647;
    if (up <= -2147483648.0) return -2147483647 - 1;
    return static_cast<std::int32_t>(up);
}

}  // namespace

// The end time is fixed at the start, so uneven frames add no drift. For 2.5 seconds it reports 3,
// then 2 once two seconds or less remain, then 1, and at the target it runs the callback instead
// of reporting 0.
engine::Coroutine TimerController::Descending(float seconds, std::function<void()> callback) {
    const double target = engine::Time::unscaledTimeAsDouble() + seconds;
    bool first = true;
    while (true) {
        const double now = engine::Time::unscaledTimeAsDouble();
        if (!first && now >= target) {
            if (callback) callback();
            co_return;
        }
        first = false;
        ElapsedFlooredTime = CeilToInt(target - now);
        if (_OnTextSet) _OnTextSet(ElapsedFlooredTime);
        co_await engine::NextFrame();
    }
}

// Has no end of its own and runs until stopped. A sum of 1.9 seconds is reported as 1.
engine::Coroutine TimerController::Ascending() {
    if (_OnTextSet) _OnTextSet(0);
    double count = 0;
    while (true) {
        co_await engine::NextFrame();
        count += engine::Time::deltaTime();
        if (_OnTextSet) _OnTextSet(static_cast<std::int32_t>(std::floor(count)));
    }
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::TimerController)
