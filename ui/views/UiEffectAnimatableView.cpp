#include "ui/views/UiEffectAnimatableView.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

void OffUiEffectActionBehaviour::OnStateExit() {
    // An action may register another; run the ones there were.
    const auto actions = _ExitActions;
    for (const auto& [name, action] : actions)
        if (action) action();
}

void UiEffectAnimatableView::OnValidate() {
    if (!_Animator) _Animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void UiEffectAnimatableView::SetActiveEffect(bool status, std::function<void()> onEndAnimation) {
    if (engine::Animator* animator = _Animator.get()) {
        animator->SetBool(EffectOnParameter, status);
        if (auto* end = animator->GetComponent<OffUiEffectActionBehaviour>())
            end->SetExitEventAction(EffectOffAction, std::move(onEndAnimation));
    }
    OnActiveEffect(status);
}

void UiEffectAnimatableView::SetActiveEffect() {
    if (engine::Animator* animator = _Animator.get()) animator->SetTrigger(TriggerEffectOnParameter);
    OnActiveEffect(true);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::OffUiEffectActionBehaviour)
FOX_TYPE(fox::ui::UiEffectAnimatableView)
