/*
 * Counts down to the match start on the preparation panel. Load checks its services, subscribes to
 * the start signals and sets the mode's header; an announced start time then becomes a coroutine
 * that shows and fires new whole seconds until the time left drops below zero. Announcements and
 * Unload share one coroutine handle, through which a running countdown is stopped.
 */
#include "battle/match-flow/prepare/PrepareMatchContextService.h"

#include <cmath>
#include <stdexcept>

#include "battle/common/signals/PrepareMatchSignals.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/time/Time.h"

namespace fox::battle {

PrepareMatchContextService::PrepareMatchContextService()
    : _LocalizationKeyMap{{2, "EndGamePanel/Header/Text/PointCapture"},
                          {1, "EndGamePanel/Header/Text/TeamDeathmatch"}} {}

void PrepareMatchContextService::Load() {
    if (!_UiService || !_RoutineExecutor || !_RoomClient || !_MatchData)
        throw std::logic_error(
            "PrepareMatchContextService loaded without its UI service, routine runner, room "
            "client or match data");
    _SignalBus->Subscribe<matchnet::GameStartedSignal>(
        [](const std::shared_ptr<matchnet::GameStartedSignal>&) {}, this);
    _SignalBus->Subscribe<matchnet::StartTimeDefinedSignal>(
        [this](const std::shared_ptr<matchnet::StartTimeDefinedSignal>& s) { OnStartTimeDefined(s); }, this);
    _PrepareMatchPanel = _UiService->GetPanel<PrepareMatchPanel>();
    const auto key = _LocalizationKeyMap.find(_MatchData->GameModeIndex);
    if (key == _LocalizationKeyMap.end()) {
        _Logger->LogWarning("PrepareMatchContextService: no header for game mode " +
                            std::to_string(_MatchData->GameModeIndex));
        // The subscriptions above are already made, so an unknown mode costs only the header.
        return;
    }
    if (_PrepareMatchPanel) _PrepareMatchPanel->SetMatchStatusText(key->second);
}

void PrepareMatchContextService::Unload() {
    StopCountDown();
}

void PrepareMatchContextService::StopCountDown() {
    if (_CountDownRoutine.running()) _RoutineExecutor->StopCoroutine(_CountDownRoutine);
    _CountDownRoutine = {};
}

void PrepareMatchContextService::OnStartTimeDefined(
    const std::shared_ptr<matchnet::StartTimeDefinedSignal>& signal) {
    // The difference of two wrapping millisecond stamps, in 64 bits so that it cannot overflow.
    const auto ms = static_cast<std::int64_t>(signal->StartTimeStamp) - _RoomClient->ServerTimestamp();
    // A start stamp of 12500 against a server time of 10000 gives 2.5 seconds; a start already
    // past gives a negative number, which ends the countdown on its first check.
    const float seconds = static_cast<float>(ms) / 1000.0f;
    // Only one countdown runs: a second announcement restarts it from the new start.
    StopCountDown();
    _CountDownRoutine = _RoutineExecutor->StartCoroutine(CountDown(seconds));
}

engine::Coroutine PrepareMatchContextService::CountDown(float secondsToStart) {
    if (_PrepareMatchPanel) _PrepareMatchPanel->SetCountDownState(true);
    _SignalBus->FireSignal(StartDesaturationSignal{secondsToStart});
    float current = secondsToStart;
    auto shown = std::isfinite(secondsToStart) ? static_cast<std::int32_t>(secondsToStart) : 0;
    while (true) {
        // Written as a negation so that NaN ends the loop too; a plain current < 0 is false for
        // NaN and would never stop.
        if (!(current >= 0)) {
            if (_PrepareMatchPanel) _PrepareMatchPanel->SetCountDownState(false);
            co_return;
        }
        // From 3.2 seconds shown starts at 3, and 2 is announced once the time left falls below 3.
        // A long frame from 3.2 to 0.9 announces only 0, not the seconds between.
        if (current < static_cast<float>(shown)) {
            shown = static_cast<std::int32_t>(current);
            if (_PrepareMatchPanel) _PrepareMatchPanel->SetCountDownValue(shown);
            _SignalBus->FireSignal(PrepareMatchTimeTickSignal{shown});
        }
        current -= engine::Time::deltaTime();
        co_await engine::WaitForEndOfFrame();
    }
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::PrepareMatchContextService)
