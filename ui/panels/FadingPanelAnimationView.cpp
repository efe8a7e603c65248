#include "ui/panels/FadingPanelAnimationView.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

void FadingPanelAnimationView::OnValidate() {
    _CanvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
}

void FadingPanelAnimationView::Restart() {
    if (NeedToChangeSceneObjectActivity && !gameObject()->activeSelf()) gameObject()->SetActive(true);
    if (_AnimationRoutine.running()) StopCoroutine(_AnimationRoutine);
    _AnimationRoutine = {};
    if (gameObject()->activeInHierarchy()) _AnimationRoutine = StartCoroutine(UpdateFractionTask());
}

void FadingPanelAnimationView::Apply() {
    engine::CanvasGroup* group = _CanvasGroup.get();
    if (group == nullptr) return;
    group->set_alpha(std::clamp(currentFraction_, 0.0f, 1.0f));
    group->set_blocksRaycasts(currentFraction_ > BlockRaycastThreshold);
}

void FadingPanelAnimationView::SnapToTarget() {
    if (_AnimationRoutine.running()) StopCoroutine(_AnimationRoutine);
    Finish();
}

void FadingPanelAnimationView::Finish() {
    _AnimationRoutine = {};
    currentFraction_ = _TargetFraction;
    Apply();
    OnAnimationFinished.Invoke();
    if (NeedToChangeSceneObjectActivity) gameObject()->SetActive(_TargetFraction > 0.0f);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::FadingPanelAnimationView)
