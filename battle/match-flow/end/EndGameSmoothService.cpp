/*
 * Runs the end of the match as two per-frame steps, one after the other. The end signal starts the
 * transition, which slows time, fades the HUD and finally asks for the end screen; the screen step
 * then slows time further and counts down to an automatic Next. Both count unscaled time, since
 * scaled time would stretch with the slowdown.
 */
#include "battle/match-flow/end/EndGameSmoothService.h"

#include <algorithm>

#include "battle/common/signals/EndGameSignals.h"
#include "engine/time/Time.h"
#include "ui/panels/PanelClasses.h"
#include "ui/panels/SharedPanel.h"

namespace fox::battle {

namespace {

float Lerp(float a, float b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

}  // namespace

void EndGameSmoothService::Load() {
    _SignalBus->Subscribe<matchnet::protocol::EndGameSignal>(
        [this](const matchnet::protocol::EndGameSignal& s) { OnEndGame(s); }, this);
    _SignalBus->Subscribe<RestoreTimeScaleSignal>([this](const RestoreTimeScaleSignal&) { Restore(); }, this);
    _SignalBus->Subscribe<RestoreOnlyTimeScaleSignal>(
        [this](const RestoreOnlyTimeScaleSignal&) { Restore(); }, this);
}

void EndGameSmoothService::Unload() {
    transition_ = {};
    _Screen = {};
    // The time scale belongs to the engine, so an unload in mid-sequence would otherwise leave the
    // game slow.
    engine::Time::set_timeScale(1.0f);
}

void EndGameSmoothService::OnEndGame(const matchnet::protocol::EndGameSignal& signal) {
    // A second end of the match changes nothing: one sequence runs.
    if (_ShownNextScreen || transition_ || _Screen) return;
    _Winner = signal.WinnerTeamIndex;
    if (auto* hud = _GameUiService ? _GameUiService->GetPanel<ui::GameHudPanel>() : nullptr)
        _GameHudCanvasGroup = hud->CanvasGroup;
    if (_EventProvider) transition_ = _EventProvider->OnUpdate().Subscribe([this] { TransitionStep(); });
}

void EndGameSmoothService::TransitionStep() {
    const float before = _TransitionPassed;
    _TransitionPassed = std::min(_TimeScaleTransitionDuration, before + engine::Time::unscaledDeltaTime());
    // Halfway through, at 1.25 s, the scale is 1 + (0.13 - 1) * 0.5 = 0.565.
    engine::Time::set_timeScale(Lerp(1.0f, _TimeScaleTarget, before / _TimeScaleTransitionDuration));
    // With the defaults this begins at 1.5 s, but the fraction is negative until 1.75 s and Lerp
    // clamps it, so alpha stays 1. It is 0.5 at 2.125 s and 0 at 2.5 s.
    if (_TransitionPassed >= _TimeScaleTransitionDuration - _UIFadeDuration - _UIHiddenTime &&
        _GameHudCanvasGroup)
        _GameHudCanvasGroup->set_alpha(Lerp(
            1.0f, 0.0f,
            std::min((_TransitionPassed - (_TimeScaleTransitionDuration - _UIFadeDuration)) / _UIFadeDuration,
                     1.0f)));
    // The exact comparison works because min returns the duration itself once it is reached.
    if (_TransitionPassed == _TimeScaleTransitionDuration) {
        _SignalBus->FireSignal(ThrowEndGameScreen{_Winner});
        transition_ = {};
        if (_EventProvider) _Screen = _EventProvider->OnUpdate().Subscribe([this] { ScreenStep(); });
    }
}

void EndGameSmoothService::ScreenStep() {
    // Shrinks by 5% a frame, and the floor keeps the scale above zero.
    engine::Time::set_timeScale(std::max(engine::Time::timeScale() * 0.95f, 0.001f));
    _WinLooseScreenTime += engine::Time::unscaledDeltaTime();
    if (_WinLooseScreenTime > _TimeTillNextScreen) {
        // Restoring first sets the flag, so a restore signal sent in answer to Next returns early.
        Restore();
        _SignalBus->FireSignal(NextClickSignal{});
    }
}

void EndGameSmoothService::Restore() {
    if (_ShownNextScreen) return;
    _ShownNextScreen = true;
    transition_ = {};
    _Screen = {};
    engine::Time::set_timeScale(1.0f);
}

}  // namespace fox::battle

FOX_TYPE(fox::battle::EndGameSmoothService)
