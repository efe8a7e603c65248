#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/ui/View.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectRemap.h"

namespace fox::ui {

// On an effect animator's object: the state that ends the effect. The animation side calls
// OnStateExit when the animator leaves that state, which runs the exit actions by name (an action
// registered under a name replaces the earlier one).
class OffUiEffectActionBehaviour final : public engine::Behaviour {
    FOX_CLASS(OffUiEffectActionBehaviour, "UI.OffUiEffectActionBehaviour", engine::Behaviour)
public:
    void SetExitEventAction(const std::string& name, std::function<void()> action) {
        _ExitActions[name] = std::move(action);
    }
    void OnStateExit();

private:
    std::map<std::string, std::function<void()>> _ExitActions;
};

// An interface effect played by an animator: "EffectOn" holds it on, "TriggerEffectOn" plays it once.
class UiEffectAnimatableView : public core::View {
    FOX_CLASS(UiEffectAnimatableView, "UI.UiEffectAnimatableView", core::View)
public:
    static constexpr const char* EffectOnParameter = "EffectOn";
    static constexpr const char* TriggerEffectOnParameter = "TriggerEffectOn";
    static constexpr const char* EffectOffAction = "EffectOff";

    engine::Ref<engine::Animator> _Animator;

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
