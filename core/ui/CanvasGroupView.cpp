/*
 * Shows and hides a canvas group by fading its alpha with a tween, and switches interaction and
 * the scene object along with it. Awake sets the starting state, and SetActive then acts only on a
 * change of the remembered state. The end of a fade settles the object's active state, calls the
 * caller's callback and raises OnCull, which carries true for hidden.
 */
#include "core/ui/CanvasGroupView.h"

#include <limits>

#include "core/logging/ConsoleLog.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenRunner.h"

namespace fox::core {

void CanvasGroupView::OnValidate() {
    _CanvasGroup = engine::Ref<engine::CanvasGroup>(GetComponent<engine::CanvasGroup>());
}

void CanvasGroupView::Awake() {
    if (!_CanvasGroup) OnValidate();
    if (!_DisableOnAwake) {
        // Counts as shown whatever its alpha.
        _PrevState = true;
        return;
    }
    if (_CanvasGroup) {
        _CanvasGroup->set_alpha(0.0f);
        _CanvasGroup->set_interactable(false);
        _CanvasGroup->set_blocksRaycasts(false);
    }
    if (_CullSceneObject) gameObject()->SetActive(false);
    OnCull.Invoke(true);
    _PrevState = false;
}

void CanvasGroupView::OnDestroy() {
    // Killed without completing, so neither onEnd nor OnCull runs for a view being destroyed.
    if (_currentTween) _currentTween->Kill(false);
    _currentTween.reset();
}

void CanvasGroupView::SetActive(bool isActive, float fadeDuration, std::function<void()> onEnd,
                                bool setOffInteractableOnZero) {
    if (_LogActivation) {
        ConsoleLog::Log(std::string("<b>CanvasGroupView:</b> Set activation to <b>") +
                            (isActive ? "True" : "False") + "</b>",
                        this);
    }
    // A repeated request ends here, and its onEnd is not called.
    if (isActive == _PrevState) return;
    _PrevState = isActive;

    float target = 0.0f;
    if (isActive) {
        if (_CanvasGroup && _CanvasGroup->alpha() < 0.01f && _CullSceneObject && !_KeepSceneObjectActive) {
            gameObject()->SetActive(true);
        }
        target = _ActiveCanvasAlphaValue;
    }
    if (!_CanvasGroup) return;

    if (_currentTween && _currentTween->IsActive() && !_currentTween->IsComplete()) {
        // Its completion step runs now: the alpha jumps to the old target.
        std::shared_ptr<engine::Tween> running = std::move(_currentTween);
        // Moved out beforehand, so the member is already empty while the old fade's callbacks run.
        running->Kill(true);
    }
    _currentTween.reset();

    // Set at the start of the fade, so a view that is fading out stops taking input at once.
    _CanvasGroup->set_interactable(isActive);
    _CanvasGroup->set_blocksRaycasts(isActive);
    if (isActive && !_KeepSceneObjectActive) gameObject()->SetActive(true);

    // The callback may run after these objects are gone; the references can be tested then,
    // whereas raw pointers would dangle.
    engine::Ref<engine::CanvasGroup> group = _CanvasGroup;
    engine::Ref<engine::GameObject> object(gameObject());
    engine::Ref<CanvasGroupView> self(this);
    const bool keep = _KeepSceneObjectActive;
    // The fade is linked to the group; the view's own destruction kills it too.
    _currentTween = engine::Tweens::Fade(*group, target, fadeDuration);
    _currentTween->OnComplete(
        [self, group, object, keep, setOffInteractableOnZero, target, onEnd = std::move(onEnd)] {
            if (group) {
                // The bound is the smallest positive float, so practically any alpha above 0
                // counts as visible.
                const bool visible = group->alpha() > std::numeric_limits<float>::denorm_min();
                if (!keep && object) object->SetActive(visible);
                // Matters when the shown alpha is itself 0: the group was made interactable at the
                // start and is switched off again here.
                if (setOffInteractableOnZero) {
                    group->set_interactable(visible);
                    group->set_blocksRaycasts(visible);
                }
            }
            if (onEnd) onEnd();
            // Tested only after onEnd, which may itself have destroyed the view.
            if (self) self->OnCull.Invoke(target == 0.0f);
        });
}

}  // namespace fox::core

FOX_TYPE(fox::core::CanvasGroupView)
