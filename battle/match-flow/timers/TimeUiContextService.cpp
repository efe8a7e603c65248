/*
 * Drives the match clock from signals. The handlers set up in Load start or restart a descending
 * timer, the timer calls Show with the seconds left, and Show stores them in CurrentTime and
 * writes the text to the views. Load creates the timer last and the handlers use it unchecked, so
 * these signals must come after Load has returned.
 */
#include "battle/match-flow/timers/TimeUiContextService.h"

#include <cstdio>
#include <stdexcept>

#include "battle/common/signals/TimerSignals.h"
#include "match-network/protocol/signals/ChangeGameLengthSignal.h"
#include "match-network/state/GameStartedSignal.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"
#include "ui/views/GameTopCenterWidget.h"

namespace fox::battle {

std::string TimeUiContextService::Format(std::int32_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[8];
    // 3725 seconds are 62 minutes and 5 seconds; the minutes wrap at 60, giving "02:05". The wrap
    // also keeps the text at five characters, which fits the buffer.
    std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
    return text;
}

void TimeUiContextService::Load() {
    _SignalBus->Subscribe<matchnet::GameStartedSignal>(
        [this](const std::shared_ptr<matchnet::GameStartedSignal>&) {
            std::int64_t end = 0;
            if (_TimeContextService && _TimeContextService->GameEndTimestamp())
                end = *_TimeContextService->GameEndTimestamp();
            else
                _Logger->LogError("game end time is null");
            // With the end at 600000 and the server time at 480000 the timer starts at 120
            // seconds, so a player who joins late sees the time really left.
            const std::int64_t now = _RoomClient ? _RoomClient->ServerTimestamp() : 0;
            // Two wrapping millisecond stamps: their difference in 64 bits cannot overflow.
            _TimerController->StartDescendingTimer(static_cast<float>(end - now) / 1000.0f);
        },
        this);
    _SignalBus->Subscribe<matchnet::protocol::ChangeGameLengthSignal>(
        [this](const std::shared_ptr<matchnet::protocol::ChangeGameLengthSignal>& signal) {
            // The new value is taken as the seconds to run from now on; time already played is not
            // subtracted.
            _TimerController->StopTimer();
            _TimerController->StartDescendingTimer(static_cast<float>(signal->NewGameTime));
        },
        this);
    _SignalBus->Subscribe<DevPlayForeverSignal>(
        [this](const DevPlayForeverSignal&) {
            _TimerController->StopTimer();
            _TimerController->StartDescendingTimer(3600.0f);
        },
        this);

    // Without the panel the clock runs with no views and no error. A panel that has no timer view
    // stops the load.
    if (auto* shared = _GameUiService ? _GameUiService->GetPanel<ui::SharedPanel>() : nullptr) {
        if (auto* widget = shared->GetView<ui::GameTopCenterWidget>())
            for (auto* view : widget->GetViews<TimerView>()) _TimerView.emplace_back(view);
        if (_TimerView.empty()) {
            _Logger->LogError("Cant get timerView in TeamScorePanel");
            throw std::runtime_error("TimeUiContextService: missing reference to the timer view");
        }
    }

    const std::int32_t duration = _TimeConfig ? _TimeConfig->GameDurationInSeconds : 0;
    _Cache.clear();
    // For a duration of 600 the cache holds "00:00" to "09:59". The full duration is one past its
    // end, so Show(600) formats "10:00" itself.
    for (std::int32_t i = 0; i < duration; ++i) _Cache.push_back(Format(i));
    Show(duration);
    _TimerController =
        std::make_unique<ui::TimerController>(_RoutineExecutor, [this](std::int32_t t) { Show(t); });
}

void TimeUiContextService::Unload() {
    // The timer is null when Load did not reach its end.
    if (_TimerController) _TimerController->StopTimer();
}

void TimeUiContextService::Show(std::int32_t seconds) {
    // Set even when there are no views, because the timer alarm compares this value with its
    // threshold.
    CurrentTime = seconds;
    // A start after the end gives a negative value: the cache has no entry for it.
    const std::string text = seconds >= 0 && static_cast<std::size_t>(seconds) < _Cache.size()
                                 ? _Cache[static_cast<std::size_t>(seconds)]
                                 : Format(seconds);
    for (const auto& view : _TimerView)
        if (view) view->SetTime(text);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::TimeUiContextService)
