/*
 * Moves a canvas group's alpha linearly towards a target and ties the object's active state to the
 * result. Callers set the target, and Update does the stepping.
 */
#include "core/ui/CanvasGroupFader.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace fox::core {

void CanvasGroupFader::Update() {
    // Tested before the step, so the object goes off on the update after alpha reaches 0.
    if (CurrentAlpha() == 0.0f && _targetAlpha == 0.0f) SetPopupBackgroundState(false);
    const float dt = _useUnscaledDeltaTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    // With a smooth time of 0.5 and a frame of 0.1 the step is 0.2; zero or less jumps straight to
    // the target.
    const float step = _smoothTime > 0.0f ? dt / _smoothTime : 1.0f;
    const float current = CurrentAlpha();
    if (current < _targetAlpha) {
        CurrentAlpha(std::min(_targetAlpha, current + step));
    } else if (current > _targetAlpha) {
        CurrentAlpha(std::max(_targetAlpha, current - step));
    }
}

void CanvasGroupFader::SetActive(bool active) {
    _targetAlpha = active ? 1.0f : 0.0f;
    // An object that is already active keeps its current alpha, so a fade under way simply turns
    // round.
    if (active && !gameObject()->activeSelf()) {
        CurrentAlpha(0.0f);
        SetPopupBackgroundState(true);
    }
}

void CanvasGroupFader::SetActiveNow(bool active) {
    _targetAlpha = active ? 1.0f : 0.0f;
    CurrentAlpha(_targetAlpha);
}

void CanvasGroupFader::SetPopupBackgroundState(bool state) {
    gameObject()->SetActive(state);
}

float CanvasGroupFader::CurrentAlpha() const {
    return _canvasGroup ? _canvasGroup->alpha() : 0.0f;
}

void CanvasGroupFader::CurrentAlpha(float value) {
    if (_canvasGroup) _canvasGroup->set_alpha(value);
}

}  // namespace fox::core

FOX_TYPE(fox::core::CanvasGroupFader)
