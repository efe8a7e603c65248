#include "ui/panels/CurvePanelAnimationView.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "ui/panels/PanelFade.h"

namespace fox::ui {

void CurvePanelAnimationView::OnValidate() {
    _CanvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
}

void CurvePanelAnimationView::SetState(float state) {
    if (state == _TargetFraction) return;
    OnAnimationStart.Invoke();
    _TargetFraction = state;
    Restart();
}

void CurvePanelAnimationView::Restart() {
    if (NeedToChangeSceneObjectActivity && !gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (_AnimationRoutine.running()) StopCoroutine(_AnimationRoutine);
    _AnimationRoutine = {};
    if (gameObject()->activeInHierarchy()) _AnimationRoutine = StartCoroutine(UpdateFractionTask());
}

engine::Coroutine CurvePanelAnimationView::UpdateFractionTask() {
    co_await engine::NextFrame{};
    for (;;) {
        if (std::fabs(_CurvePosition - _TargetFraction) < Epsylon) {
            Finish();
            co_return;
        }
        const long long frame = engine::Time::frameCount();
        if (frame != lastframe) {
            lastframe = frame;
            const float step =
                _TransitioTime > 0.0f ? engine::Time::unscaledDeltaTime() / _TransitioTime : 1.0f;
            _CurvePosition = panel_fade::MoveTowards(_CurvePosition, _TargetFraction, step);
            _CurrentFraction = _Curve.Evaluate(_CurvePosition);
            Apply();
        }
        co_await engine::NextFrame{};
    }
}

void CurvePanelAnimationView::Apply() {
    panel_fade::Apply(_CanvasGroup.get(), _CurrentFraction, BlockRaycastThreshold);
}

void CurvePanelAnimationView::SnapToTarget() {
    if (_AnimationRoutine.running()) StopCoroutine(_AnimationRoutine);
    Finish();
}

void CurvePanelAnimationView::Finish() {
    _AnimationRoutine = {};
    _CurrentFraction = _TargetFraction;
    Apply();
    OnAnimationFinished.Invoke();
    if (NeedToChangeSceneObjectActivity) gameObject()->SetActive(_TargetFraction > 0.0f);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::CurvePanelAnimationView)
