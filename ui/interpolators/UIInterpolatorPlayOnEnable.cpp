/*
 * Snaps the driver to the start value, then sends it to the target at once or from a delay
 * routine.
 */
#include "ui/interpolators/UIInterpolatorPlayOnEnable.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

void UIInterpolatorPlayOnEnable::OnEnable() {
    if (!_Driver) return;
    // Setting the target first drops any pending callback, so the snap below runs none.
    _Driver->SetTargetFraction(_StartValue);
    _Driver->SnapToTarget();
    if (_StartDelay > 0.0f) {
        StartCoroutine(PlayAfterDelay());
    } else {
        _Driver->SetTargetFraction(_TargetValue);
    }
}

engine::Coroutine UIInterpolatorPlayOnEnable::PlayAfterDelay() {
    co_await engine::WaitForSeconds{_StartDelay};
    if (_Driver) _Driver->SetTargetFraction(_TargetValue);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::UIInterpolatorPlayOnEnable)
