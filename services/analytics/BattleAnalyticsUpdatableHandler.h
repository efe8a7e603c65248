#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/frame/ICoroutineExecutor.h"
#include "core/frame/UnityEventProvider.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "platform/room/IRoomClient.h"
#include "services/analytics/BattleAnalyticsData.h"
#include "services/analytics/EventDataBase.h"
#include "services/analytics/FPSAnalytics.h"

namespace fox::matchnet {
class GameStartedSignal;
}

namespace fox::services::analytics {

// A rookie's battle measured from the match's start to the battle's unload: frame rate samples twice a
// second, stretches of 10 frames a second or less (one still open at the end counts nowhere) and the
// round trip to the match server once a second. From the fourth battle on nothing is measured.
class BattleAnalyticsUpdatableHandler final : public EventDataBase {
public:
    static constexpr std::int32_t CriticalFPSEdgeValue = 10;

    BattleAnalyticsUpdatableHandler(std::shared_ptr<core::SignalBus> signalBus,
                                    std::shared_ptr<matchnet::match::MatchData> matchData,
                                    std::shared_ptr<core::UnityEventProvider> frameEvents,
                                    std::shared_ptr<core::ICoroutineExecutor> routineExecutor,
                                    std::shared_ptr<BattleAnalyticsData> battleAnalyticsData,
                                    std::shared_ptr<platform::room::IRoomClient> roomClient);
    void Dispose() override;

    std::int32_t AveragePing() const;
    std::int32_t AverageFPS() const;
    std::int32_t CriticalFPSCount() const { return static_cast<std::int32_t>(_CriticalFPSDropTime.size()); }
    float CriticalFPSETime() const;
    bool Measuring() const { return _FPSAnalytics.has_value(); }

private:
    void OnGameStarted(const std::shared_ptr<matchnet::GameStartedSignal>& signal);
    engine::Coroutine PingRoutine();
    engine::Coroutine AverageFpsRoutine();
    engine::Coroutine CriticalFpsRoutine();
    std::int32_t CurrentFps() const { return _FPSAnalytics ? _FPSAnalytics->CurrentFps() : -1; }

    std::shared_ptr<core::UnityEventProvider> _FrameEvents;
    std::shared_ptr<core::ICoroutineExecutor> _RoutineExecutor;
    std::shared_ptr<BattleAnalyticsData> _BattleAnalyticsData;
    std::shared_ptr<platform::room::IRoomClient> _RoomClient;
    std::int32_t _PingAccumulator = 0;
    std::int32_t _PingMeasurementCount = 0;
    std::optional<FPSAnalytics> _FPSAnalytics;
    std::int32_t _FpsAccumulator = 0;
    std::int32_t _FpsMeasurementCount = 0;
    float _StartCriticalFPSDropTime = 0.0f;
    float _EndCriticalFPSDropTime = 0.0f;
    std::vector<float> _CriticalFPSDropTime;
    std::vector<engine::CoroutineHandle> _Routines;
    rt::ScopedSubscription _Frames;  // last: ends before what the frame callback uses
};

}  // namespace fox::services::analytics
