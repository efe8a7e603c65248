/*
 * Pulses the clock and the score markers when a match nears its end. A subscription to the frame
 * update copies the scores into _TeamsScore, while a coroutine started with the game runs
 * AlarmStep, which reads those scores and the clock's CurrentTime and colors the views. Blue
 * stands for the local player's side and Red for the other, whatever the real team colors are. The
 * end of the game or Unload stops the coroutine.
 */
#include "battle/match-flow/timers/TimerAlarmUiService.h"

#include <cmath>

#include "battle/match-flow/end/MatchTeams.h"
#include "engine/coroutine/YieldInstructions.h"
#include "engine/time/Time.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/state/GameStartedSignal.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"
#include "ui/views/GameTopCenterWidget.h"

namespace fox::battle {

void TimerAlarmUiService::Load() {
    if (_PointsConfigAllMods && _MatchData) {
        // For other mode indexes the points config is not set here; with none, AlarmStep finds a
        // cap of 0 and only the clock can pulse.
        if (_MatchData->GameModeIndex == 1) _PointsConfig = _PointsConfigAllMods->TeamDeathMatchConfig;
        if (_MatchData->GameModeIndex == 2) _PointsConfig = _PointsConfigAllMods->PointCaptureConfig;
    }
    // Without a settings service the defaults of the class apply, so _Settings can be read by the
    // color getters below.
    _Settings = _SettingsGameService ? _SettingsGameService->GetSettings<TimeAlarmSettings>()
                                     : std::make_shared<TimeAlarmSettings>();
    _SignalBus->Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal&) { StopAlarm(); }, this);
    _SignalBus->Subscribe<matchnet::GameStartedSignal>(
        [this](const std::shared_ptr<matchnet::GameStartedSignal>&) { StartAlarm(); }, this);
    // Read on each use: the settings asset may change while the match runs.
    _TeamsColorMap.Set(TeamColor::Red, [this] { return _Settings->EnemyColor; });
    _TeamsColorMap.Set(TeamColor::Blue, [this] { return _Settings->AllyColor; });
    _TeamsColorMap.Set(TeamColor::None, [this] { return _Settings->NeutralColor; });
    // Both sides start level, so the leader is None until the first scores arrive.
    _TeamsScore.Set(TeamColor::Blue, 0);
    _TeamsScore.Set(TeamColor::Red, 0);
    if (_EventProvider) _Update = _EventProvider->OnUpdate().Subscribe([this] { UpdateScores(); });
}

void TimerAlarmUiService::Unload() {
    // The score updates end first, then the animation.
    _Update = {};
    StopAlarm();
}

void TimerAlarmUiService::UpdateScores() {
    if (!_PointsContextService) return;
    const auto teams = MatchTeams::Of(_MatchData.get(), _ClientMatchData.get());
    const auto allied = _PointsContextService(teams.Allied);
    const auto hostile = _PointsContextService(teams.Hostile);
    // Both scores are needed: if one is missing, the last pair stays and a new score is not
    // compared with an old one.
    if (!allied || !hostile) return;
    _TeamsScore.Set(TeamColor::Red, *hostile);
    _TeamsScore.Set(TeamColor::Blue, *allied);
}

// Looks up the views at the start of the game and begins the pulse. A missing panel or widget is
// tolerated, as AlarmStep tests each view before use.
void TimerAlarmUiService::StartAlarm() {
    if (auto* shared = _GameUiService ? _GameUiService->GetPanel<ui::SharedPanel>() : nullptr)
        if (auto* widget = shared->GetView<ui::GameTopCenterWidget>()) {
            _TimerAlarmView = engine::Ref<TimerAlarmView>(widget->GetView<TimerAlarmView>());
            for (auto* view : widget->GetViews<PointsAlarmView>())
                if (view) _PointsAlarmViews.Set(view->_TeamColor, engine::Ref<PointsAlarmView>(view));
        }
    _AlarmStarted = true;
    // A repeated start signal refreshes the views but does not start a second coroutine next to
    // the running one.
    if (_RoutineExecutor && !_AlarmAnimationRoutine.running())
        _AlarmAnimationRoutine = _RoutineExecutor->StartCoroutine(AlarmRoutine());
}

// May be called twice, as at the end of the game and again on unload: the second call finds
// nothing running and only resets the handle. The views keep the color they had last.
void TimerAlarmUiService::StopAlarm() {
    if (_AlarmAnimationRoutine.running() && _RoutineExecutor)
        _RoutineExecutor->StopCoroutine(_AlarmAnimationRoutine);
    _AlarmAnimationRoutine = {};
}

void TimerAlarmUiService::AlarmStep() {
    const std::int32_t blue = _TeamsScore[TeamColor::Blue];
    const std::int32_t red = _TeamsScore[TeamColor::Red];
    // With 40 to 35 Blue leads and Red trails; on a tie both are None and the neutral color is
    // used.
    const TeamColor leading = blue > red ? TeamColor::Blue : (blue < red ? TeamColor::Red : TeamColor::None);
    const TeamColor trailing = leading == TeamColor::Blue  ? TeamColor::Red
                               : leading == TeamColor::Red ? TeamColor::Blue
                                                           : TeamColor::None;
    engine::Color color = _TeamsColorMap[leading] ? _TeamsColorMap[leading]() : engine::Color();
    float phase = engine::Time::time() * _Settings->Speed;
    // Only the fraction is kept: at time 12.75 and speed 1 the phase is 0.75. Speed is therefore
    // the number of pulses per second, and the curve is read within one period.
    phase -= std::floor(phase);
    // The curve replaces the alpha of the configured color, so that color's own alpha has no
    // effect.
    color.a = _Settings->Curve.Evaluate(phase);

    // The comparison is strict: with a threshold of 30 the clock starts to pulse at 29 seconds.
    if (_TimerAlarmView && _Settings->TimeThreshold > static_cast<float>(_TimeUiContextService->CurrentTime))
        _TimerAlarmView->SetColor(color);

    // A cap of zero or less has no share left to reach: no points alarm.
    const std::int32_t cap = _PointsConfig ? _PointsConfig->MaxPointsAmount : 0;
    if (cap <= 0) return;
    bool near = false;
    for (TeamColor team : {TeamColor::None, TeamColor::Blue, TeamColor::Red}) {
        // The share of the cap still missing. With a cap of 100 and a threshold of 7 percent, 93
        // points leave 0.07 and do not count as near, while 94 leave 0.06 and do. One side being
        // near is enough.
        const double missing =
            (static_cast<double>(cap) - static_cast<double>(_TeamsScore[team])) / static_cast<double>(cap);
        if (missing < static_cast<double>(_Settings->PointsThresholdPercent) / 100.0) near = true;
    }
    if (!near) return;
    if (const auto& view = _PointsAlarmViews[leading]; view) view->SetColor(color);
    // The trailing marker gets the same color with zero alpha, which hides it if it was pulsing
    // before the lead changed.
    if (const auto& view = _PointsAlarmViews[trailing]; view) {
        engine::Color clear = color;
        clear.a = 0;
        view->SetColor(clear);
    }
}

// Has no end of its own: it takes one step per frame until StopAlarm stops it through the
// executor.
engine::Coroutine TimerAlarmUiService::AlarmRoutine() {
    while (true) {
        AlarmStep();
        co_await engine::NextFrame();
    }
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::TimerAlarmUiService)
