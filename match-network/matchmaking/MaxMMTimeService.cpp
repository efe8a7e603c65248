/*
 * Limits the length of a search by comparing the elapsed unscaled time with the configured maximum
 * once a frame in a coroutine. The stop signal and unloading end that coroutine quietly, while
 * reaching the limit or calling Expire directly raises the error and loads the menu. A flag lets
 * the expiry sequence run once per object, whichever path comes first.
 */
#include "match-network/matchmaking/MaxMMTimeService.h"

#include "core/scenes/ConnectionErrorSignal.h"
#include "core/scenes/ShowLoadingScreenSignal.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/time/Time.h"
#include "match-network/matchmaking/MatchmakingSignals.h"

namespace fox::matchnet {

MaxMMTimeService::~MaxMMTimeService() {
    Stop();
}

void MaxMMTimeService::LoadService() {
    _StartTime = engine::Time::unscaledTimeAsDouble();
    if (_CoroutineExecutor) _ErrorHandler = _CoroutineExecutor->StartCoroutine(Wait());
    if (_SignalBus)
        stop_subscription_ =
            _SignalBus->Subscribe<StopErrorHandlingSignal, &MaxMMTimeService::OnStopErrorHandling>(this);
}

void MaxMMTimeService::UnloadService() {
    stop_subscription_ = {};
    Stop();
}

engine::Coroutine MaxMMTimeService::Wait() {
    const double limit = _ConnectionSettings ? _ConnectionSettings->MaxWaitTime
                                             : core::MatchmakerConnectionSettings().MaxWaitTime;
    for (;;) {
        _DeltaTime = engine::Time::unscaledTimeAsDouble() - _StartTime;
        if (_DeltaTime >= limit) break;
        co_await engine::NextFrame{};
    }
    // Cleared first because Expire calls Stop, which would otherwise stop the coroutine that is
    // still executing this line.
    _ErrorHandler = {};
    Expire();
}

void MaxMMTimeService::Expire() {
    if (expired_) return;
    expired_ = true;
    Stop();
    if (_SignalBus) {
        // The connect task's wait ends first, before the error and the loading screen are
        // announced.
        _SignalBus->FireSignal(StopConnectingSignal{});
        _SignalBus->FireSignalSafe(core::ConnectionErrorSignal{core::ErrorType::MaxMMWaitTime});
        _SignalBus->FireSignal(core::ShowLoadingScreenSignal{});
    }
    if (auto scenes = _SceneManagerService.lock()) scenes->LoadScene(core::SceneType::Menu);
}

void MaxMMTimeService::OnStopErrorHandling() {
    Stop();
}

void MaxMMTimeService::Stop() {
    if (_CoroutineExecutor && _ErrorHandler.running()) _CoroutineExecutor->StopCoroutine(_ErrorHandler);
    _ErrorHandler = {};
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::MaxMMTimeService)
