/*
 * Turns a fraction into a canvas group's alpha, its object's active state and its ray-cast
 * blocking. The checked path and the fan-out's unchecked one both end in Blend, whose result tells
 * the fan-out to read its list again.
 */
#include "ui/interpolators/UICanvasGroupInterpolator.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace fox::ui {

void UICanvasGroupInterpolator::OnInitialize() {
    _CanvasGroup = TargetOverride ? TargetOverride
                                  : engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
}

bool UICanvasGroupInterpolator::Blend(float f, bool checked) {
    engine::CanvasGroup* group = checked ? _CanvasGroup.get() : _CanvasGroup.raw();
    if (!group) return false;
    const float alpha = engine::Mathf::Lerp(StartAlpha, FinishAlpha, f);
    group->set_alpha(alpha);
    bool switched = false;
    if (DisableOnZero) {
        engine::GameObject* object = group->gameObject();
        if (object->activeSelf() != (alpha > 0.0f)) {
            object->SetActive(alpha > 0.0f);
            switched = true;
            group = _CanvasGroup.get();  // its messages may have destroyed it
        }
    }
    // Compares the fraction, not the alpha: with alpha running from 1 to 0, f = 0.8 gives alpha
    // 0.2 yet still blocks at a threshold of 0.5.
    if (ModifyBlockRaycasts && group) group->set_blocksRaycasts(f > BlockRaycastThreshold);
    return switched;
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::UICanvasGroupInterpolator)
