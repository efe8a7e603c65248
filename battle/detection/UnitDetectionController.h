#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "battle/common/aim/ReachableTarget.h"
#include "battle/common/detection/UnitDetectionContainer.h"
#include "battle/common/settings/AimSettings.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/detection/DetectionSettings.h"
#include "engine/physics/PhysicsTypes.h"
#include "match-network/protocol/model/AimDataGroup.h"

namespace fox::battle::detection {

// What one unit simulated here sees: every second frame it casts two rays at each candidate ahead of
// it (one batch in flight at a time), and from what the previous rays reached it writes the units in
// view and, for the enemies among them, how close they lie to its aim into `EnemyDetectionData`. For
// the local player it also picks the focused enemy whose health bar shows.
class UnitDetectionController final : public DataGroupController<matchnet::protocol::AimDataGroup> {
    FOX_CLASS(UnitDetectionController, "GamePlay.Shooting.UnitDetectionController",
              DataGroupController<matchnet::protocol::AimDataGroup>)
public:
    using ContainerMap = std::vector<std::shared_ptr<UnitDetectionContainer>>;

    UnitDetectionController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                            std::shared_ptr<core::ILogger> logger, std::int32_t clients,
                            std::shared_ptr<ContainerMap> containers, bool isLocalPlayer,
                            std::shared_ptr<aim::AimSettings> aimSettings,
                            std::shared_ptr<aim::FocusSystemSettings> focusSettings,
                            std::shared_ptr<VisibilitySettings> visibilitySettings);

    // The candidates: every other unit of the other team, or of every team for the local player.
    void Prepare();
    void UpdateController() override;
    // The unit died: what it saw is forgotten.
    void OnDeath();
    void SetVisibility(SniperZoomState state);

    bool AwaitingRayCast() const { return _AwaitingRayCast; }
    std::int32_t ReachableCount() const { return _ReachableCount; }
    float CurrentVisibilityDistance() const { return _CurrentVisibilityDistance; }
    const std::vector<std::shared_ptr<UnitDetectionContainer>>& Units() const { return _Units; }

private:
    void CheckTargetsReach();
    void OnReachResults(std::span<const engine::RaycastHit> hits);
    void Evaluate(const aim::ReachableTarget& target);
    void UpdateFocusTarget();
    engine::Transform* Camera();

    std::shared_ptr<ContainerMap> _UnitDetectionMap;
    bool isLocalPlayer_ = false;
    std::vector<std::shared_ptr<UnitDetectionContainer>> _Units;
    bool _AwaitingRayCast = false;
    std::vector<std::shared_ptr<aim::ReachableTarget>> _ReachableTargets;
    std::int32_t _ReachableCount = 0;
    std::vector<UnitDetectionContainer*> _ProcessedUnits;
    std::int32_t _ProcessedCount = 0;
    std::vector<std::shared_ptr<rt::Object>> _PlayersInView;
    std::vector<float> _EnemyRotationDistancesValues;
    std::vector<float> _EnemyDotsValues;
    std::vector<std::array<float, 3>> _EnemyDirectionsValues;
    std::vector<float> _EnemyDistanceValues;
    std::int32_t _EnemiesCount = 0;
    engine::Vector3 _RaycastPosition{0, 0, 0};
    engine::Vector3 _RaycastForward{0, 0, 1};
    float _CurrentVisibilityDistance = 0;
    std::int32_t _RayCastAutoShootLayerMask = 0;
    std::uint8_t _EnemyTeamId = 1;
    std::shared_ptr<aim::AimSettings> _AimSettings;
    std::shared_ptr<aim::FocusSystemSettings> _FocusSystemSettings;
    std::shared_ptr<VisibilitySettings> _VisibilitySettings;
    engine::Ref<engine::Transform> _Camera;
    // Ray results that arrive after the controller is gone find this expired.
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
};

}  // namespace fox::battle::detection
