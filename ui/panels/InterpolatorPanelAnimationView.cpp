#include "ui/panels/InterpolatorPanelAnimationView.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

void InterpolatorPanelAnimationView::OnValidate() {
    _CanvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
}

void InterpolatorPanelAnimationView::SetState(float state) {
    if (NeedToChangeSceneObjectActivity && !gameObject()->activeSelf()) gameObject()->SetActive(true);
    engine::CanvasGroup* group = _CanvasGroup.get();
    if (state > 0.0f) {
        if (group) {
            group->set_alpha(1.0f);
            group->set_interactable(true);
            group->set_blocksRaycasts(true);
        }
        if (_Driver) {
            // A shown panel stays interactive once its show has played; only the object is kept on.
            _Driver->SetTargetFraction(
                state,
                [this] {
                    if (NeedToChangeSceneObjectActivity && gameObject()->activeSelf())
                        gameObject()->SetActive(true);
                },
                true);
        }
        return;
    }
    if (group) {
        group->set_interactable(false);
        group->set_blocksRaycasts(false);
    }
    if (_Driver) _Driver->SetTargetFraction(state);
    if (_DisableView) _DisableView->SetState(state);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::InterpolatorPanelAnimationView)
