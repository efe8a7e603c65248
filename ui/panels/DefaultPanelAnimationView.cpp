#include "ui/panels/DefaultPanelAnimationView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "ui/panels/PanelFade.h"

namespace fox::ui {

void DefaultPanelAnimationView::OnValidate() {
    _CanvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
}

void DefaultPanelAnimationView::SetState(float state) {
    OnAnimationStart.Invoke();
    _TargetFraction = state;
    Restart();
}

void DefaultPanelAnimationView::Restart() {
    if (NeedToChangeSceneObjectActivity && !gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (_AnimationRoutine.running()) StopCoroutine(_AnimationRoutine);
    _AnimationRoutine = {};
    // Inactive through a parent: no animation, the old fraction stays.
    if (gameObject()->activeInHierarchy()) _AnimationRoutine = StartCoroutine(UpdateFractionTask());
}

engine::Coroutine DefaultPanelAnimationView::UpdateFractionTask() {
    co_await engine::NextFrame{};
    for (;;) {
        const float distance = std::fabs(_CurrentFraction - _TargetFraction);
        if (distance < Epsylon) {
            Finish();
            co_return;
        }
        const float step = std::max(Epsylon, engine::Time::deltaTime() * Damping * distance);
        _CurrentFraction = panel_fade::MoveTowards(_CurrentFraction, _TargetFraction, step);
        Apply();
        co_await engine::NextFrame{};
    }
}

void DefaultPanelAnimationView::Apply() {
    panel_fade::Apply(_CanvasGroup.get(), _CurrentFraction, BlockRaycastThreshold);
}

void DefaultPanelAnimationView::SnapToTarget() {
    if (_AnimationRoutine.running()) StopCoroutine(_AnimationRoutine);
    Finish();
}

void DefaultPanelAnimationView::Finish() {
    _AnimationRoutine = {};
    _CurrentFraction = _TargetFraction;
    Apply();
    OnAnimationFinished.Invoke();
    if (NeedToChangeSceneObjectActivity) gameObject()->SetActive(_TargetFraction > 0.0f);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::DefaultPanelAnimationView)
