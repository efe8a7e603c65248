#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "battle/common/containers/EnumTMap.h"
#include "battle/common/ui/GameUiService.h"
#include "battle/match-flow/timers/TimeAlarmSettings.h"
#include "battle/match-flow/timers/TimeUiContextService.h"
#include "battle/match-flow/timers/TimerViews.h"
#include "core/contexts/GameContextService.h"
#include "core/frame/ICoroutineExecutor.h"
#include "core/frame/UnityEventProvider.h"
#include "core/settings/SettingsGameService.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/configs/PointsConfigAllMods.h"
#include "match-network/protocol/matchmaker/MatchmakingRecords.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle {

// Pulses the clock near the end of the match, and the leading team's score marker when a team
// nears the score cap, in the leading team's colour.
class TimerAlarmUiService final : public core::GameContextService {
    FOX_CLASS(TimerAlarmUiService, "GamePlay.TimeUi.TimerAlarmUiService", core::GameContextService)
    FOX_DEPENDENCIES(TimerAlarmUiService, FOX_DEPENDENCY(_TimeUiContextService),
                     FOX_DEPENDENCY(_GameUiService), FOX_DEPENDENCY(_EventProvider),
                     FOX_DEPENDENCY(_RoutineExecutor), FOX_DEPENDENCY(_PointsConfigAllMods),
                     FOX_DEPENDENCY(_SettingsGameService), FOX_DEPENDENCY(_MatchData),
                     FOX_DEPENDENCY(_ClientMatchData))

public:
    // A team's points by team index, or nothing while the team points have none for it. Team
    // points are kept elsewhere; until they are handed over here the scores stay 0.
    using TeamPointsSource = std::function<std::optional<std::int32_t>(std::uint8_t teamIndex)>;
    void UsePoints(TeamPointsSource points) { _PointsContextService = std::move(points); }

    void Load() override;
    void Unload() override;

    bool AlarmStarted() const { return _AlarmStarted; }

private:
    void UpdateScores();
    void StartAlarm();
    void StopAlarm();
    void AlarmStep();
    engine::Coroutine AlarmRoutine();

    std::shared_ptr<TimeUiContextService> _TimeUiContextService;
    std::shared_ptr<GameUiService> _GameUiService;
    std::shared_ptr<core::UnityEventProvider> _EventProvider;
    std::shared_ptr<core::ICoroutineExecutor> _RoutineExecutor;
    std::shared_ptr<matchnet::match::PointsConfigAllMods> _PointsConfigAllMods;
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    std::shared_ptr<matchnet::match::MatchData> _MatchData;
    std::shared_ptr<matchnet::matchmaker::ClientMatchData> _ClientMatchData;
    TeamPointsSource _PointsContextService;

    std::shared_ptr<TimeAlarmSettings> _Settings;
    std::shared_ptr<matchnet::match::PointsConfig> _PointsConfig;
    EnumTMap<TeamColor, std::int32_t> _TeamsScore;
    EnumTMap<TeamColor, engine::Ref<PointsAlarmView>> _PointsAlarmViews;
    EnumTMap<TeamColor, std::function<engine::Color()>> _TeamsColorMap;
    engine::Ref<TimerAlarmView> _TimerAlarmView;
    bool _AlarmStarted = false;
    engine::CoroutineHandle _AlarmAnimationRoutine;
    rt::ScopedSubscription _Update;
};

}  // namespace fox::battle
