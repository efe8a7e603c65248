/*
 * Counts play time frame by frame and fires a status signal for each full minute, up to 30. The
 * constructor restores both counters, adds the start-up time and starts the frame routine only for
 * a player still under the limit; OnFrame does the rest and stops itself.
 */
#include "services/analytics/RookieStatusEvent.h"

#include <algorithm>
#include <string>

#include "engine/settings/PlayerPrefs.h"
#include "services/analytics/AnalyticsEventSignals.h"
#include "shared-logic/modules/progression/ProgressionModule.h"

namespace fox::services::analytics {

RookieStatusEvent::RookieStatusEvent(const AnalyticsEventSources& sources)
    : _SignalBus(sources.SignalBus),
      _SceneManagerService(sources.SceneManagerService),
      _ProgressionModule(sources.Module<shared::ProgressionModule>()) {
    engine::PlayerPrefs& prefs = engine::PlayerPrefs::Current();
    if (prefs.HasKey(IN_GAME_TIME_AMOUNT)) _InGameTimeAmount = prefs.GetFloat(IN_GAME_TIME_AMOUNT);
    if (prefs.HasKey(ROOKIE_STEP_COUNT)) _RookieStepAmount = prefs.GetInt(ROOKIE_STEP_COUNT);
    // The start-up's own time counts as play.
    _InGameTimeAmount += static_cast<float>(static_cast<std::int64_t>(engine::Time::realtimeSinceStartup()));
    prefs.SetFloat(IN_GAME_TIME_AMOUNT, _InGameTimeAmount);
    prefs.Save();
    core::UnityEventProvider* frames = sources.Frames();
    // OnFrame uses the progression module unchecked, which holds because the routine starts only
    // when there is one.
    if (frames && _ProgressionModule && _ProgressionModule->SecondsInGame() < ROOKIE_TIME)
        routine_ = frames->OnUpdate().Subscribe<&RookieStatusEvent::OnFrame>(this);
}

RookieStatusEvent::~RookieStatusEvent() = default;

void RookieStatusEvent::OnFrame() {
    if (_RookieStepAmount > 29) {
        routine_.Reset();
        return;
    }
    _InGameTimeAmount += engine::Time::deltaTime();
    // Step n is due at n full minutes: with 0 steps done, 60 s gives 0 and passes. One step is
    // taken per frame, so 200 s with no steps done sends minutes 1, 2 and 3 on successive frames.
    if (_InGameTimeAmount / STEP_TIME - 1.0f < static_cast<float>(_RookieStepAmount)) return;
    _RookieStepAmount += 1;
    engine::PlayerPrefs& prefs = engine::PlayerPrefs::Current();
    // Both values are stored together, so a restart can't pair a new step with an older time.
    prefs.SetInt(ROOKIE_STEP_COUNT, _RookieStepAmount);
    prefs.SetFloat(IN_GAME_TIME_AMOUNT, _InGameTimeAmount);
    prefs.Save();
    if (!_SignalBus) return;
    const auto scenes = _SceneManagerService.lock();
    // With the scene service gone, the scene counts as Loading and the status is "Menu".
    const core::SceneType scene = scenes ? scenes->CurrentSceneType() : core::SceneType::Loading;
    const bool menuLike =
        std::find(_MenuLikeSceneTypes.begin(), _MenuLikeSceneTypes.end(), scene) != _MenuLikeSceneTypes.end();
    RookieStatusEventSignal event;
    event.Minutes = _RookieStepAmount;
    event.SessionNumber = _ProgressionModule->SessionTotal();
    event.Status =
        menuLike ? std::string("Menu") : "InBattle_" + std::to_string(_ProgressionModule->BattleNumber());
    _SignalBus->FireSignal(event);
}

}  // namespace fox::services::analytics

FOX_TYPE(fox::services::analytics::RookieStatusEvent)
