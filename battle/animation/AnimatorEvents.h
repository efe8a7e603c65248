#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/ui/View.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "runtime/Object.h"

namespace fox::battle {

// The asset a clip event carries: its name is the event.
class AnimatorEventData final : public rt::Object {
    FOX_CLASS(AnimatorEventData, "GamePlay.Animation.AnimatorEventData", rt::Object)
public:
    AnimatorEventData() = default;
    explicit AnimatorEventData(std::string name) : name(std::move(name)) {}
    std::string name;

    static constexpr const char* EventAction = "Event.Action";
    static constexpr const char* EventDrawWeapon = "Event.DrawWeapon";
    static constexpr const char* EventStartReloaded = "Event.StartReloaded";
    static constexpr const char* EventPartReloaded = "Event.PartReloaded";
    static constexpr const char* EventEndReloaded = "Event.EndReloaded";
};

// On an action state: its bool parameter is on while the state plays, so leaving the state turns the
// action's flag off (and releases the key that follows it).
class AnimatorBoolParamBehaviour final : public engine::StateMachineBehaviour {
    FOX_CLASS(AnimatorBoolParamBehaviour, "GamePlay.Animation.AnimatorBoolParamBehaviour",
              engine::StateMachineBehaviour)
public:
    AnimatorBoolParamBehaviour() = default;
    explicit AnimatorBoolParamBehaviour(std::string name) : _BoolParameterName(std::move(name)) {}

    void OnStateEnter() override {
        if (animator()) animator()->SetBool(_BoolParameterName, true);
    }
    void OnStateExit() override {
        if (animator()) animator()->SetBool(_BoolParameterName, false);
    }
    std::shared_ptr<engine::StateMachineBehaviour> Clone() const override {
        return std::make_shared<AnimatorBoolParamBehaviour>(_BoolParameterName);
    }

    std::string _BoolParameterName;
};

// Receives the clip events (function "AnimatorEvent") whose argument is an event asset and runs the
// callback registered under the asset's name.
class AnimatorEventListener final : public core::View, public engine::IAnimationEventReceiver {
    FOX_CLASS(AnimatorEventListener, "GamePlay.Animation.AnimatorEventListener", core::View,
              engine::IAnimationEventReceiver)
public:
    using Action = std::function<void(const AnimatorEventData&)>;
    void SetAnimatorEventAction(const std::string& name, Action action) {
        _AnimatorEventMap[name] = std::move(action);
    }
    void AnimatorEvent(const AnimatorEventData& data);
    void OnAnimationEvent(const engine::AnimationEvent& animationEvent) override;

private:
    std::map<std::string, Action> _AnimatorEventMap;
};

// Receives the clips' sound events (function "PlaySound", the sound's name as the argument).
class AnimatorEventSoundListener final : public core::View, public engine::IAnimationEventReceiver {
    FOX_CLASS(AnimatorEventSoundListener, "GamePlay.Animation.AnimatorEventSoundListener", core::View,
              engine::IAnimationEventReceiver)
public:
    using Action = std::function<void(const std::string&)>;
    void SetAction(const std::string& name, Action action) { _AnimatorEventMap[name] = std::move(action); }
    void PlaySound(const std::string& name);
    void OnAnimationEvent(const engine::AnimationEvent& animationEvent) override;

private:
    std::map<std::string, Action> _AnimatorEventMap;
};

// Exposes one animator (its own object's) to the widgets that fire triggers on it.
class AnimatorReferenceView final : public core::View {
    FOX_CLASS(AnimatorReferenceView, "GamePlay.Animation.AnimatorReferenceView", core::View)
public:
    void OnValidate() override { Animator = GetComponent<engine::Animator>(); }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(Animator); }
    engine::Ref<engine::Animator> Animator;
};

}  // namespace fox::battle
