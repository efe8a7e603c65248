/*
 * Fades the canvas group of the first child towards a target alpha. SetVisibility picks the group
 * and the target, and Update does the easing and switches the child's object on or off.
 */
#include "ui/components/FadeGroup.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace fox::ui {

void FadeGroup::Awake() {
    SetVisibility(VisibleByDefault, true);
}

void FadeGroup::SetVisibility(bool visible, bool immediate) {
    // Looked up each time: the panel under the group may have been replaced.
    engine::Transform* child = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
    _CanvasGroup =
        engine::Ref<engine::CanvasGroup>(child ? child->GetComponent<engine::CanvasGroup>() : nullptr);
    _TargetAlpha = visible ? 1.0f : 0.0f;
    // Without immediate the alpha stays as it is and Update moves it.
    if (immediate && _CanvasGroup) _CanvasGroup->set_alpha(_TargetAlpha);
}

void FadeGroup::Update() {
    if (!_CanvasGroup) return;
    // With 0.02 s frames and a damping of 10, a fade out goes from 1 to 0.8, then 0.64.
    _CanvasGroup->set_alpha(
        engine::Mathf::Lerp(_CanvasGroup->alpha(), _TargetAlpha, engine::Time::deltaTime() * FadeDamping));
    engine::GameObject* child = _CanvasGroup->gameObject();
    const bool shown = _CanvasGroup->alpha() > AlphaThreshold;
    if (child->activeSelf() != shown) child->SetActive(shown);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::FadeGroup)
