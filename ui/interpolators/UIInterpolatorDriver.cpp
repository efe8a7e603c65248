#include "ui/interpolators/UIInterpolatorDriver.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace fox::ui {

float UIInterpolatorDriver::DeltaTime() const {
    return UnscaledDeltaTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
}

void UIInterpolatorDriver::Awake() {
    SnapToTarget();
}

void UIInterpolatorDriver::OnDisable() {
    StopTask();
}

void UIInterpolatorDriver::StopTask() {
    if (_CurrentUpdateFractionTask) StopCoroutine(_CurrentUpdateFractionTask);
    _CurrentUpdateFractionTask = {};
}

void UIInterpolatorDriver::OnInitialize() {
    Interpolator = engine::Ref<UIInterpolatorGroup>(GetComponent<UIInterpolatorGroup>());
}

void UIInterpolatorDriver::ApplyFraction() {
    if (!_Initialized) {
        _Initialized = true;
        OnInitialize();
    }
    if (Interpolator) Interpolator->SetFraction(CurrentFraction);
}

bool UIInterpolatorDriver::CheckTransitionComplete() {
    return std::fabs(CurrentFraction - _TargetFraction) < Epsylon();
}

void UIInterpolatorDriver::SnapToTarget() {
    CurrentFraction = _TargetFraction;
    ProcessSnap();
    StopTask();
    ApplyFraction();
    if (_Callback) {
        std::function<void()> callback = std::move(_Callback);
        _Callback = nullptr;
        callback();
    }
}

engine::Coroutine UIInterpolatorDriver::UpdateFractionTask() {
    co_await engine::NextFrame{};
    for (;;) {
        if (CheckTransitionComplete()) {
            // This routine is ending: forget it first, so that the snap (and a callback that sets a new
            // target) does not stop the routine that is running it.
            _CurrentUpdateFractionTask = {};
            SnapToTarget();
            co_return;
        }
        CurrentFraction = GetNextFraction();
        ApplyFraction();
        co_await engine::NextFrame{};
    }
}

void UIInterpolatorDriver::WakeUp() {
    StopTask();
    if (gameObject()->activeInHierarchy()) _CurrentUpdateFractionTask = StartCoroutine(UpdateFractionTask());
}

void UIInterpolatorDriver::SetTargetFraction(float targetFraction) {
    _Callback = nullptr;
    _AnimationTimeScale = 1.0f;
    _TargetFraction = targetFraction;
    WakeUp();
}

void UIInterpolatorDriver::SetTargetFraction(float targetFraction, std::function<void()> callback,
                                             bool resetScale) {
    _Callback = std::move(callback);
    if (resetScale) _AnimationTimeScale = 1.0f;
    _TargetFraction = targetFraction;
    WakeUp();
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::UIInterpolatorDriver)
