#pragma once

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/physics/CharacterController.h"
#include "match-network/protocol/model/AnimatorsData.h"
#include "match-network/protocol/model/CharacterControllerData.h"
#include "runtime/Object.h"

// The engine components that a unit's engine-free records hold: construction stores each as a handle
// object here, and the battle reads it back through these helpers (null once the component is gone).
namespace fox::battle {

class AnimatorHandle final : public rt::Object {
    FOX_CLASS(AnimatorHandle, "FG.Gameplay.Data.AnimatorHandle", rt::Object)
public:
    explicit AnimatorHandle(engine::Animator* animator) : Animator(animator) {}
    engine::Ref<engine::Animator> Animator;
};

class CharacterControllerHandle final : public rt::Object {
    FOX_CLASS(CharacterControllerHandle, "FG.Gameplay.Data.CharacterControllerHandle", rt::Object)
public:
    explicit CharacterControllerHandle(engine::CharacterController* controller) : Controller(controller) {}
    engine::Ref<engine::CharacterController> Controller;
};

// The object an animator entry holds for that animator (null for none).
inline std::shared_ptr<rt::Object> HoldAnimator(engine::Animator* animator) {
    return animator ? std::make_shared<AnimatorHandle>(animator) : nullptr;
}

// An animator entry over the engine's animator, with every layer's current weight.
inline matchnet::protocol::AnimatorsData::AnimatorData MakeAnimatorData(matchnet::protocol::AnimatorType type,
                                                                        engine::Animator* animator) {
    matchnet::protocol::AnimatorsData::AnimatorData entry{type, HoldAnimator(animator), {}};
    if (animator)
        for (std::int32_t i = 0; i < animator->layerCount(); ++i)
            entry.Weights[animator->GetLayerName(i)] = animator->GetLayerWeight(i);
    return entry;
}

// The engine animator an entry's object holds, or null.
inline engine::Animator* AnimatorOf(const rt::Object* held) {
    // An exact type test: cheaper than a cast, and these run every frame.
    return held && &held->GetType() == &rt::TypeOf<AnimatorHandle>()
               ? static_cast<const AnimatorHandle*>(held)->Animator.get()
               : nullptr;
}
inline engine::Animator* AnimatorOf(const matchnet::protocol::AnimatorsData::AnimatorData& entry) {
    return AnimatorOf(entry.Animator.get());
}
// The unit's animator of that kind, or null.
inline engine::Animator* AnimatorOf(matchnet::protocol::AnimatorsData& data,
                                    matchnet::protocol::AnimatorType type) {
    return AnimatorOf(data.GetAnimatorBy(type).get());
}

inline void SetCharacterController(matchnet::protocol::CharacterControllerData& data,
                                   engine::CharacterController* controller) {
    data.CharacterController = controller ? std::make_shared<CharacterControllerHandle>(controller) : nullptr;
}
inline std::shared_ptr<matchnet::protocol::CharacterControllerData> MakeCharacterControllerData(
    engine::CharacterController* controller) {
    auto data = std::make_shared<matchnet::protocol::CharacterControllerData>();
    SetCharacterController(*data, controller);
    return data;
}
// The engine controller the record holds, or null (no record, none set, or destroyed).
inline engine::CharacterController* CharacterControllerOf(
    const matchnet::protocol::CharacterControllerData* data) {
    const rt::Object* held = data ? data->CharacterController.get() : nullptr;
    return held && &held->GetType() == &rt::TypeOf<CharacterControllerHandle>()
               ? static_cast<const CharacterControllerHandle*>(held)->Controller.get()
               : nullptr;
}

}  // namespace fox::battle
