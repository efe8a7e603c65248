/*
 * Samples frame rate and ping during an early battle and turns the samples into averages and drop
 * lengths. The constructor decides whether to listen at all; the game-started signal then creates
 * the frame counter and starts three coroutines. These loops have no end of their own, so Dispose
 * must stop them. The aggregator's producers read the results, which are 0 when nothing was
 * measured.
 */
#include "services/analytics/BattleAnalyticsUpdatableHandler.h"

#include <algorithm>

#include "engine/coroutine/YieldInstructions.h"
#include "engine/time/Time.h"
#include "match-network/state/GameStartedSignal.h"

namespace fox::services::analytics {

BattleAnalyticsUpdatableHandler::BattleAnalyticsUpdatableHandler(
    std::shared_ptr<core::SignalBus> signalBus, std::shared_ptr<matchnet::match::MatchData> matchData,
    std::shared_ptr<core::UnityEventProvider> frameEvents,
    std::shared_ptr<core::ICoroutineExecutor> routineExecutor,
    std::shared_ptr<BattleAnalyticsData> battleAnalyticsData,
    std::shared_ptr<platform::room::IRoomClient> roomClient)
    : EventDataBase(std::move(signalBus), std::move(matchData)),
      _FrameEvents(std::move(frameEvents)),
      _RoutineExecutor(std::move(routineExecutor)),
      _BattleAnalyticsData(std::move(battleAnalyticsData)),
      _RoomClient(std::move(roomClient)) {
    // Read before this battle's start is counted: the first three battles are measured.
    if (!_SignalBus || !_BattleAnalyticsData || _BattleAnalyticsData->BattleNumber.Invoke() >= 4) return;
    _Links +=
        _SignalBus->Subscribe<matchnet::GameStartedSignal, &BattleAnalyticsUpdatableHandler::OnGameStarted>(
            this);
}

void BattleAnalyticsUpdatableHandler::Dispose() {
    // The frame callback and the coroutines use this object, so they are ended before the base
    // class is disposed of.
    _Frames.Reset();
    if (_RoutineExecutor)
        for (const auto& routine : _Routines) _RoutineExecutor->StopCoroutine(routine);
    _Routines.clear();
    EventDataBase::Dispose();
}

std::int32_t BattleAnalyticsUpdatableHandler::AveragePing() const {
    // Integer division drops the fraction: 200 ms over 3 samples give 66. Before the first sample
    // the result is 0, not a division by zero.
    return _PingMeasurementCount < 1 ? 0 : _PingAccumulator / _PingMeasurementCount;
}

std::int32_t BattleAnalyticsUpdatableHandler::AverageFPS() const {
    return _FpsMeasurementCount < 1 ? 0 : _FpsAccumulator / _FpsMeasurementCount;
}

float BattleAnalyticsUpdatableHandler::CriticalFPSETime() const {
    // The longest closed drop, in seconds. The empty case is split off because max_element would
    // return end(), which must not be dereferenced.
    return _CriticalFPSDropTime.empty()
               ? 0.0f
               : *std::max_element(_CriticalFPSDropTime.begin(), _CriticalFPSDropTime.end());
}

void BattleAnalyticsUpdatableHandler::OnGameStarted(const std::shared_ptr<matchnet::GameStartedSignal>&) {
    // One measurement a battle: a second start would count every sample twice.
    if (_FPSAnalytics) return;
    // The counter must exist before the subscription below, whose callback uses it without a
    // check.
    _FPSAnalytics.emplace();
    if (_FrameEvents) _Frames = _FrameEvents->OnUpdate().Subscribe([this] { _FPSAnalytics->Update(); });
    if (!_RoutineExecutor) return;
    _Routines.push_back(_RoutineExecutor->StartCoroutine(PingRoutine()));
    _Routines.push_back(_RoutineExecutor->StartCoroutine(AverageFpsRoutine()));
    _Routines.push_back(_RoutineExecutor->StartCoroutine(CriticalFpsRoutine()));
}

engine::Coroutine BattleAnalyticsUpdatableHandler::PingRoutine() {
    for (;;) {
        co_await engine::WaitForSeconds(1.0f);
        _PingAccumulator += _RoomClient ? _RoomClient->RoundTripTime() : 0;
        ++_PingMeasurementCount;
    }
}

engine::Coroutine BattleAnalyticsUpdatableHandler::AverageFpsRoutine() {
    for (;;) {
        co_await engine::WaitForSeconds(0.5f);
        // A negative rate means there is no reading yet; skipping it keeps it out of both the sum
        // and the count.
        if (CurrentFps() < 0) continue;
        _FpsAccumulator += CurrentFps();
        ++_FpsMeasurementCount;
    }
}

engine::Coroutine BattleAnalyticsUpdatableHandler::CriticalFpsRoutine() {
    for (;;) {
        co_await engine::WaitForSeconds(0.5f);
        if (CurrentFps() < 0) co_await nullptr;
        const float now = engine::Time::realtimeSinceStartup();
        if (CurrentFps() <= CriticalFPSEdgeValue) {
            // A drop opens; an open drop keeps its start.
            if (_StartCriticalFPSDropTime == 0.0f) _StartCriticalFPSDropTime = now;
            continue;
        }
        _EndCriticalFPSDropTime = now;
        // A start of 0 means no drop is open. A drop opened at 20.0 and first seen over at 21.5 is
        // stored as 1.5 seconds, and the start returns to 0 so that the next drop can open.
        if (_StartCriticalFPSDropTime > 0.0f) {
            _CriticalFPSDropTime.push_back(now - _StartCriticalFPSDropTime);
            _StartCriticalFPSDropTime = 0.0f;
        }
    }
}

}  // namespace fox::services::analytics
