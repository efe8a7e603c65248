#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/common/weapons/MeleeTarget.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "match-network/protocol/model/AimDataGroup.h"

namespace fox::battle::weapons {

// The local player's melee target, chosen ten times a second: the nearest living enemy within the
// melee reach, inside the melee angle in front of the view, with nothing of the level between.
// Every choice is announced, changed or not.
class MeleeAimController final : public DataGroupController<matchnet::protocol::AimDataGroup> {
    FOX_CLASS(MeleeAimController, "Gameplay.Features.Weapons.MeleeAimController",
              DataGroupController<matchnet::protocol::AimDataGroup>)
public:
    MeleeAimController(
        const std::shared_ptr<shared::protocol::IDataGroup>& data,
        std::shared_ptr<const std::vector<std::shared_ptr<matchnet::protocol::AimDataGroup>>> targets,
        std::shared_ptr<core::SignalBus> signalBus, std::shared_ptr<MeleeSettings> settings,
        std::shared_ptr<core::ILogger> logger);

    void UpdateController() override;
    // One choice now (the per-frame step calls it every 0.1 s).
    MeleeTargetData Choose();

    const std::shared_ptr<MeleeTarget>& CurrentTarget() const { return _CurrentTarget; }
    static constexpr float _UpdateDelay = 0.1f;

private:
    engine::Transform* TransformOf(const std::shared_ptr<matchnet::protocol::AimDataGroup>& group);
    bool IsCandidate(const matchnet::protocol::AimDataGroup& group) const;

    // The opposing team's list, shared with the aim service, which adds the units built later.
    std::shared_ptr<const std::vector<std::shared_ptr<matchnet::protocol::AimDataGroup>>> _Targets;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<MeleeSettings> _Settings;
    engine::Ref<engine::Transform> _LocalView;
    std::shared_ptr<MeleeTarget> _CurrentTarget = std::make_shared<MeleeTarget>();
    std::shared_ptr<matchnet::protocol::AimDataGroup> _AimDataGroupCurrent;
    engine::Ref<engine::Transform> _LastTargetTransform;
    std::unordered_map<const matchnet::protocol::AimDataGroup*, engine::Ref<engine::Transform>>
        _CachedTransform;
    float _PassedTime = 0;
};

}  // namespace fox::battle::weapons
