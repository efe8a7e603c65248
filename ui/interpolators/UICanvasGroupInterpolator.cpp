#include "ui/interpolators/UICanvasGroupInterpolator.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace fox::ui {

void UICanvasGroupInterpolator::OnInitialize() {
    _CanvasGroup = TargetOverride ? TargetOverride
                                  : engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
}

void UICanvasGroupInterpolator::OnSetInterpolationFraction(float f) {
    if (!_CanvasGroup) return;
    const float alpha = engine::Mathf::Lerp(StartAlpha, FinishAlpha, f);
    _CanvasGroup->set_alpha(alpha);
    if (DisableOnZero) {
        engine::GameObject* object = _CanvasGroup->gameObject();
        if (object->activeSelf() != (alpha > 0.0f)) object->SetActive(alpha > 0.0f);
    }
    if (ModifyBlockRaycasts) _CanvasGroup->set_blocksRaycasts(f > BlockRaycastThreshold);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::UICanvasGroupInterpolator)
