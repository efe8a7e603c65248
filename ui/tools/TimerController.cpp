/*
 * Reports whole seconds from coroutines that a supplied executor runs. The countdown compares the
 * unscaled clock with a fixed end time, while the count-up adds scaled frame times, so a time
 * scale of zero holds the count-up but not the countdown. Routines started together run side by
 * side and share the same text action.
 */
#include "ui/tools/TimerController.h"

#include <cmath>

#include "engine/coroutine/YieldInstructions.h"
#include "engine/time/Time.h"

namespace fox::ui {

TimerController::TimerController(std::shared_ptr<core::ICoroutineExecutor> routineExecutor,
                                 std::function<void(std::int32_t)> onTextSet)
    : _RoutineExecutor(std::move(routineExecutor)), _OnTextSet(std::move(onTextSet)) {}

TimerController::~TimerController() {
    // The routines use this object's members, so they have to stop before those are destroyed.
    StopTimer();
}

void TimerController::StartDescendingTimer(float seconds, std::function<void()> callback) {
    if (_RoutineExecutor)
        _Routines.push_back(_RoutineExecutor->StartCoroutine(Descending(seconds, std::move(callback))));
}

void TimerController::StartAscendingTimer() {
    if (_RoutineExecutor) _Routines.push_back(_RoutineExecutor->StartCoroutine(Ascending()));
}

void TimerController::StopTimer() {
    if (!_RoutineExecutor) return;
    // Ended routines keep their handles in the list, hence the test before stopping.
    for (const engine::CoroutineHandle& routine : _Routines)
        if (routine.running()) _RoutineExecutor->StopCoroutine(routine);
}

engine::Coroutine TimerController::Descending(float seconds, std::function<void()> callback) {
    const double target = engine::Time::unscaledTimeAsDouble() + seconds;
    // The first pass reports even when no time is left: 0 seconds shows 0 and the callback follows
    // on a later pass. A start of 1.2 seconds shows 2, then 1 once a second or less remains.
    for (bool first = true;; first = false) {
        const double left = target - engine::Time::unscaledTimeAsDouble();
        if (!first && left <= 0) break;
        ElapsedFlooredTime = static_cast<std::int32_t>(std::ceil(left));
        if (_OnTextSet) _OnTextSet(ElapsedFlooredTime);
        co_await engine::NextFrame{};
    }
    if (callback) callback();
}

engine::Coroutine TimerController::Ascending() {
    double elapsed = 0;
    // Sent before the first wait, so the text does not keep an older value for a frame.
    if (_OnTextSet) _OnTextSet(0);
    for (;;) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        if (_OnTextSet) _OnTextSet(static_cast<std::int32_t>(std::floor(elapsed)));
    }
}

}  // namespace fox::ui
