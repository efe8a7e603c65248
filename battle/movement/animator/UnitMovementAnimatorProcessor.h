#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/common/units/data/UnitMovementAnimatorDataGroup.h"
#include "battle/movement/animator/LocalAnimatorSmoother.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/physics/CharacterController.h"
#include "match-network/views/SpeedProvider.h"

namespace fox::battle::movement {

// The locomotion floats a smoother drives, each the animator float of its name.
enum class AnimatorInput : std::uint8_t {
    Horizontal = 0,
    Vertical = 1,
    Input = 2,
    RotationXInput = 3,
    RotationVertical = 4
};

// Whether the unit's current weapon state fades the vertical look out of the body's pose (reload,
// heal, grenade aiming and throw).
using LookFadeState = std::function<bool(const shared::protocol::StateData*)>;

// Drives a unit's locomotion blend from its movement (direction, speed, look angle, grounding,
// vertical velocity) and the capsule's height from the animation's "ColliderHeight" curve.
class UnitMovementAnimatorProcessor final : public DataGroupController<UnitMovementAnimatorDataGroup> {
    FOX_CLASS(UnitMovementAnimatorProcessor, "GamePlay.Animations.UnitMovementAnimatorProcessor",
              DataGroupController<UnitMovementAnimatorDataGroup>)
public:
    UnitMovementAnimatorProcessor(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                  std::shared_ptr<core::ILogger> logger,
                                  std::shared_ptr<AnimatorSettings> settings,
                                  LookFadeState lookFadeState = nullptr);

    void UpdateController() override;

    float IgnoreMul() const { return _ignoreMul; }

private:
    using Smoothers = std::array<LocalAnimatorSmoother, 5>;

    std::int32_t IsGrounded = 0;
    std::int32_t Height = 0;
    std::int32_t VerticalVelocity = 0;
    std::int32_t ColliderHeight = 0;
    engine::Ref<engine::CharacterController> _CharacterController;
    engine::Vector2 _DefaultColliderHeight{0.9f, 1.8f};
    engine::Vector2 _AirbornColliderHeight{1.04f, 1.345f};
    engine::Vector2 _CachedHeight{0, 0};
    std::vector<Smoothers> _AnimatorSmoothers;
    float _ignoreMul = 0;
    std::shared_ptr<AnimatorSettings> _Settings;
    engine::Ref<matchnet::SpeedProvider> _SpeedProvider;
    LookFadeState lookFadeState_;
};

}  // namespace fox::battle::movement
