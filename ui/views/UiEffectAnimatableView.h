#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/ui/View.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "ui/animator-states/ActionBehaviour.h"

namespace fox::ui {

// On the state of an effect animator that holds the effect: leaving it runs the effect's end action
// (registered as the exit action "EffectOff").
class OffUiEffectActionBehaviour final : public ActionBehaviour {
    FOX_CLASS(OffUiEffectActionBehaviour, "GamePlay.Animation.OffUiEffectActionBehaviour", ActionBehaviour)
};

// An interface effect played by an animator: "EffectOn" holds it on, "TriggerEffectOn" plays it once.
class UiEffectAnimatableView : public core::View {
    FOX_CLASS(UiEffectAnimatableView, "UI.UiEffectAnimatableView", core::View)
public:
    static constexpr const char* EffectOnParameter = "EffectOn";
    static constexpr const char* TriggerEffectOnParameter = "TriggerEffectOn";
    static constexpr const char* EffectOffAction = "EffectOff";

    engine::Ref<engine::Animator> _Animator;

    // The animation every effect template plays: "EffectOn" holds the effect in its "On" state, whose
    // OffUiEffectActionBehaviour runs the end action as the state is left; "TriggerEffectOn" plays it once.
    static const std::shared_ptr<engine::AnimatorController>& StandardController();

    // The effect group each kind of effect names.
    virtual std::string Group() const { return {}; }

    // Holds the effect on or off; `onEndAnimation` runs when the animator leaves its end state.
    void SetActiveEffect(bool status, std::function<void()> onEndAnimation);
    // Plays the effect once.
    void SetActiveEffect();

    void OnValidate() override;
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Animator); }

protected:
    virtual void OnActiveEffect(bool /*status*/) {}
};

}  // namespace fox::ui
