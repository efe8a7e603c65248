/*
 * Switches a panel by one of three routes, then brings its active flag and pointer input in line.
 * OnValidate gathers the ray casters and canvas group that CanvasEnabled relies on.
 */
#include "core/ui/Panel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/RectTransform.h"

namespace fox::core {

void Panel::CanvasEnabled(bool val, bool changeSceneObjectActivity) {
    const float state = val ? 1.0f : 0.0f;
    if (PanelAnimationView* animation = _PanelAnimationView.get()) {
        animation->SetState(state);
    } else if (engine::CanvasGroup* group = _CanvasGroup.get()) {
        group->set_alpha(state);
        group->set_interactable(val);
        group->set_blocksRaycasts(val);
        // Both flags must agree; otherwise a hidden panel stays active at alpha 0, with its input
        // blocked by the group.
        if (changeSceneObjectActivity && _ChangeObjectActivity && gameObject()) gameObject()->SetActive(val);
    } else if (gameObject()) {
        gameObject()->SetActive(val);
    }
    // Runs on every route and without waiting for an animation, so the flag tells the requested
    // state, not what is drawn.
    isPanelActive_ = val;
    for (const engine::Ref<engine::GraphicRaycaster>& raycaster : _Raycasters)
        if (raycaster) raycaster->set_enabled(val);
}

void Panel::OnValidate() {
    CanvasView::OnValidate();
    // Emptied before the early return, so repeated validation adds no duplicates and a panel
    // without an object ends with none.
    _Raycasters.clear();
    if (!gameObject()) return;
    for (engine::GraphicRaycaster* raycaster :
         gameObject()->GetComponentsInChildren<engine::GraphicRaycaster>(true))
        _Raycasters.emplace_back(raycaster);
    _CanvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
}

void Panel::Awake() {
    CanvasView::Awake();
    if (!_SetZeroPositionOnStart) return;
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        rect->set_offsetMin({0, 0});
        rect->set_offsetMax({0, 0});
    }
}

void Panel::RemapReferences(const engine::ObjectRemap& remap) {
    CanvasView::RemapReferences(remap);
    for (engine::Ref<engine::GraphicRaycaster>& raycaster : _Raycasters) remap(raycaster);
    remap(_CanvasGroup);
    remap(_PanelAnimationView);
}

}  // namespace fox::core

FOX_TYPE(fox::core::Panel)
