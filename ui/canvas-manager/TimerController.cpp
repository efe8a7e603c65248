/*
 * Runs a label's timer as a coroutine. Both start methods build their enumerator and pass it to
 * StartRoutineSafe, which stops the running one and keeps the new handle in _TimerRoutine. The
 * enumerators then update the label once per frame.
 */
#include "ui/canvas-manager/TimerController.h"

#include <cmath>
#include <cstdio>

#include "core/logging/ConsoleLog.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace fox::ui::canvasmanager {

void TimerController::StartRoutineSafe(engine::Coroutine routine) {
    // Returning before StopTimer means a refused start leaves a running timer alone.
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        core::ConsoleLog::LogWarning("Can't start a timer on the inactive " +
                                     (gameObject() ? gameObject()->name() : std::string("object")));
        return;
    }
    StopTimer();
    _TimerRoutine = StartCoroutine(std::move(routine));
}

void TimerController::StartDescendingTimer(float seconds, std::function<void()> callback) {
    StartRoutineSafe(TimeDescendingEnumerator(seconds, std::move(callback)));
}

void TimerController::StartAscendingTimer() {
    StartRoutineSafe(TimerAscendingEnumerator());
}

void TimerController::StopTimer() {
    if (_TimerRoutine.running()) StopCoroutine(_TimerRoutine);
    _TimerRoutine = {};
}

engine::Coroutine TimerController::TimeDescendingEnumerator(float seconds, std::function<void()> callback) {
    const double target = engine::Time::unscaledTimeAsDouble() + seconds;
    do {
        // Rounding up shows a started second as whole: 2.5 seconds read 3, then 2, then 1. The
        // field is set first because CurrentFormattedTime reads it.
        ElapsedFlooredTime =
            static_cast<std::int32_t>(std::ceil(target - engine::Time::unscaledTimeAsDouble()));
        if (_Text) _Text->set_text(CurrentFormattedTime());
        co_await engine::NextFrame{};
    } while (engine::Time::unscaledTimeAsDouble() < target);
    // Reached only when the time runs out; StopTimer or a replacing timer ends the coroutine
    // earlier and the callback is not called.
    if (callback) callback();
}

engine::Coroutine TimerController::TimerAscendingEnumerator() {
    double elapsed = 0;
    if (_Text) _Text->set_text(_Zero);
    for (;;) {
        co_await engine::NextFrame{};
        // Fractions add up across frames, and only the displayed value is floored. A time scale of
        // zero halts the count.
        elapsed += engine::Time::deltaTime();
        if (_Text) _Text->set_text(std::to_string(static_cast<long long>(std::floor(elapsed))));
    }
}

std::string TimeTimerController::CurrentFormattedTime() const {
    const std::int32_t total = ElapsedFlooredTime < 0 ? -ElapsedFlooredTime : ElapsedFlooredTime;
    char text[8];
    // 125 gives "02:05", and so does 3725, as its 62 minutes wrap to 2. Both fields stay below 60,
    // so five characters and the terminator fit.
    std::snprintf(text, sizeof text, "%02d:%02d", (total / 60) % 60, total % 60);
    return text;
}

}  // namespace fox::ui::canvasmanager

FOX_TYPE(fox::ui::canvasmanager::TimerController)
FOX_TYPE(fox::ui::canvasmanager::TimeTimerController)
