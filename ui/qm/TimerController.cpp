/*
 * Drives a label from a single coroutine, held by handle, that sums frame times until StopTimer
 * ends it.
 */
#include "ui/qm/TimerController.h"

#include <cmath>

#include "core/logging/ConsoleLog.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace fox::ui::qm {

void TimerController::StartAscendingTimer() {
    // Stopping comes before the activity check, so even a refused start ends the old timer.
    StopTimer();
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        core::ConsoleLog::LogWarning("Can't start a timer on the inactive " +
                                     (gameObject() ? gameObject()->name() : std::string("object")));
        return;
    }
    _TimerRoutine = StartCoroutine(TimerAscendingEnumerator());
}

void TimerController::StopTimer() {
    if (_TimerRoutine.running()) StopCoroutine(_TimerRoutine);
    _TimerRoutine = {};
}

engine::Coroutine TimerController::TimerAscendingEnumerator() {
    // The fraction is kept here and only the text is floored: 2.7 shows as 2, and no time is lost
    // between frames.
    double elapsed = 0;
    if (_Text) _Text->set_text(_Zero);
    for (;;) {
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
        if (_Text) _Text->set_text(std::to_string(static_cast<long long>(std::floor(elapsed))));
    }
}

}  // namespace fox::ui::qm

FOX_TYPE(fox::ui::qm::TimerController)
