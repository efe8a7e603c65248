#include "ui/views/UiEffectAnimatableView.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

void UiEffectAnimatableView::OnValidate() {
    if (!_Animator) _Animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void UiEffectAnimatableView::SetActiveEffect(bool status, std::function<void()> onEndAnimation) {
    if (engine::Animator* animator = _Animator.get()) {
        animator->SetBool(EffectOnParameter, status);
        if (auto end = animator->GetBehaviour<OffUiEffectActionBehaviour>())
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
