#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "core/ui/View.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "match-network/views/SpeedProvider.h"

namespace fox::battle::movement {

// Matches the playback speed of a unit's locomotion clips to how fast it really moves, so the feet
// do not slide: the measured speed over the speed the walk (or run) clip was made for, never below
// half speed.
class UnitMovementAnimationSync final : public core::View {
    FOX_CLASS(UnitMovementAnimationSync, "GamePlay.Animations.UnitMovementAnimationSync", core::View)
public:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void Push(std::shared_ptr<MovementAnimationSyncDataGroup> data);

    engine::AnimationCurve _AnimationCurve;
    float _WalkMatchingSpeed = 1.6f;
    float _RunMatchingSpeed = 6.0f;
    std::string _LocomotionSpeedParameter = "LocomotionMod";

private:
    std::shared_ptr<MovementAnimationSyncDataGroup> _Data;
    engine::Ref<matchnet::SpeedProvider> _SpeedProvider;
    std::int32_t _LocomotionSpeedParameterHash = 0;
    std::int32_t _InputHash = 0;
};

}  // namespace fox::battle::movement
