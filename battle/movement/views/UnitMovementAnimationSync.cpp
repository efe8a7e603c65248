/*
 * Writes a playback multiplier into the unit's animators on each Update, from the measured speed
 * of the unit's root. Awake prepares the parameter hashes, Push supplies the animators and the
 * speed source, and until Push has delivered data Update and OnDisable do nothing.
 */
#include "battle/movement/views/UnitMovementAnimationSync.h"

#include <algorithm>
#include <utility>

#include "battle/common/movement/MovementUtils.h"
#include "battle/common/units/data/UnitComponents.h"
#include "engine/animation/Animator.h"

namespace fox::battle::movement {

void UnitMovementAnimationSync::Awake() {
    _LocomotionSpeedParameterHash = engine::Animator::StringToHash(_LocomotionSpeedParameter);
    _InputHash = engine::Animator::StringToHash("Input");
}

void UnitMovementAnimationSync::Push(std::shared_ptr<MovementAnimationSyncDataGroup> data) {
    _Data = std::move(data);
    // The provider is looked up once per Push; when there is none, Update takes the speed as 0 and
    // the multiplier rests at its floor.
    engine::GameObject* root = _Data ? UnitRoot(_Data->ViewData.get()) : nullptr;
    _SpeedProvider = root ? root->GetComponent<matchnet::SpeedProvider>() : nullptr;
}

void UnitMovementAnimationSync::Update() {
    if (!_Data || !_Data->AnimatorsData) return;
    const matchnet::SpeedProvider* speedProvider = _SpeedProvider.get();
    const float speed = speedProvider ? speedProvider->Speed() : 0.0f;
    for (const auto& entry : _Data->AnimatorsData->Animators) {
        engine::Animator* animator = AnimatorOf(entry);
        if (!animator) continue;
        const float matching =
            animator->GetFloat(_InputHash) > 0.99f ? _RunMatchingSpeed : _WalkMatchingSpeed;
        // Walking at 2.4 gives 2.4 / 1.6 = 1.5; running at 1.5 gives 0.25, raised to 0.5.
        animator->SetFloat(_LocomotionSpeedParameterHash, std::max(0.5f, speed / matching));
    }
}

// Puts normal playback back, since the animators would otherwise keep the last multiplier.
void UnitMovementAnimationSync::OnDisable() {
    if (!_Data || !_Data->AnimatorsData) return;
    for (const auto& entry : _Data->AnimatorsData->Animators)
        if (engine::Animator* animator = AnimatorOf(entry))
            animator->SetFloat(_LocomotionSpeedParameterHash, 1.0f);
}

}  // namespace fox::battle::movement

FOX_TYPE(fox::battle::movement::UnitMovementAnimationSync)
