/*
 * Turns Show and Hide into one fade of the canvas group, run as a coroutine on the gesture itself,
 * or into a plain switch of the object when it has no group.
 */
#include "menu/tutorial/GestureHint.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "menu/tutorial/UIAnimationTools.h"

namespace fox::menu::tutorial {

void GestureHint::Awake() {
    if (auto* animator = GetComponent<engine::Animator>())
        animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
}

void GestureHint::SetVisibility(bool visible) {
    if (!_CanvasGroup) _CanvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
    // Two fades at once would both write the same alpha, so the earlier one is stopped before
    // another starts.
    if (_CurrentFadeTask) StopCoroutine(*_CurrentFadeTask);
    _CurrentFadeTask.reset();
    if (!_CanvasGroup) {
        gameObject()->SetActive(visible);
        return;
    }
    // A hidden gesture has nothing to fade out; its routine could not run on it either.
    if (!gameObject()->activeInHierarchy()) {
        if (visible)
            gameObject()->SetActive(true);
        else
            return;
    }
    _CurrentFadeTask = StartCoroutine(UIAnimationTools::ActivateCanvasGroup(_CanvasGroup.get(), visible));
}

}  // namespace fox::menu::tutorial

FOX_TYPE(fox::menu::tutorial::GestureHint)
