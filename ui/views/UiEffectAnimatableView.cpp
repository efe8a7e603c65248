/*
 * Drives an interface effect through an animator and builds the state machine that effects can
 * share. The two SetActiveEffect overloads differ in what they set: one holds a bool that keeps
 * the effect on until it is cleared, the other fires a trigger for a single play. Both then tell
 * the subclass through OnActiveEffect.
 */
#include "ui/views/UiEffectAnimatableView.h"

#include "engine/scene/GameObject.h"

namespace fox::ui {

void UiEffectAnimatableView::OnValidate() {
    if (!_Animator) _Animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

// The hook at the end runs at once, without waiting for the animation, and also when there is no
// animator. The end action, by contrast, needs both an animator and its exit behaviour; if either
// is absent it is dropped and not called.
void UiEffectAnimatableView::SetActiveEffect(bool status, std::function<void()> onEndAnimation) {
    if (engine::Animator* animator = _Animator.get()) {
        animator->SetBool(EffectOnParameter, status);
        if (auto end = animator->GetBehaviour<OffUiEffectActionBehaviour>())
            end->SetExitEventAction(EffectOffAction, std::move(onEndAnimation));
    }
    OnActiveEffect(status);
}

const std::shared_ptr<engine::AnimatorController>& UiEffectAnimatableView::StandardController() {
    // Built on the first call and shared by every later caller, so a change made through the
    // pointer reaches all of them.
    static const std::shared_ptr<engine::AnimatorController> controller = [] {
        using engine::AnimatorConditionMode;
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "UiEffect";
        c->parameters = {{EffectOnParameter, engine::AnimatorControllerParameterType::Bool},
                         {TriggerEffectOnParameter, engine::AnimatorControllerParameterType::Trigger}};
        engine::AnimatorControllerLayer layer{
            "Base Layer",
            1,
            false,
            {{"Off"}, {"On", nullptr, 1, {std::make_shared<OffUiEffectActionBehaviour>()}}, {"Once"}},
            "Off",
            {}};
        // The trigger is read only on the way out of "Off", so no transition answers it from "On".
        // "Once" goes back to "Off" without a parameter, while the other three transitions each
        // test one.
        layer.transitions = {{"Off", "On", {{AnimatorConditionMode::If, EffectOnParameter}}},
                             {"On", "Off", {{AnimatorConditionMode::IfNot, EffectOnParameter}}},
                             {"Off", "Once", {{AnimatorConditionMode::If, TriggerEffectOnParameter}}},
                             {"Once", "Off", {}, true, 1}};
        c->layers = {std::move(layer)};
        return c;
    }();
    return controller;
}

void UiEffectAnimatableView::SetActiveEffect() {
    if (engine::Animator* animator = _Animator.get()) animator->SetTrigger(TriggerEffectOnParameter);
    OnActiveEffect(true);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::OffUiEffectActionBehaviour)
FOX_TYPE(fox::ui::UiEffectAnimatableView)
