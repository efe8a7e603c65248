#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "battle/common/signals/AimSignals.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/signals/WeaponSignals.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "match-network/items/ItemConfigs.h"
#include "match-network/items/ItemConfigsService.h"
#include "match-network/protocol/model/AimDataGroup.h"
#include "match-network/protocol/model/WeaponDataGroup.h"
#include "match-network/protocol/signals/ShootNetworkSignal.h"
#include "match-network/protocol/weapons/CalculateRecoilSignal.h"
#include "match-network/protocol/weapons/DropHeatSignal.h"

// Recoil: the active gun's heat, recoil and camera recoil configs bound into the unit's records, and
// the per-frame kick of the look rotation while firing and its return afterwards.
namespace fox::battle::weapons {

// The active gun's recoil configs; found by the gun's name, rebuilt when a weapon is drawn.
struct RecoilDefsGroup {
    std::shared_ptr<matchnet::ItemHeatConfig> HeatDef;
    std::shared_ptr<matchnet::ItemRecoilConfig> RecoilDef;
    std::shared_ptr<matchnet::ItemCameraRecoilConfig> CameraRecoilDef;
};

// Binds the recoil functions of the unit's camera and gun recoil records to the active gun's configs,
// each read at the time of the call.
class RecoilController final : public DataGroupController<matchnet::protocol::WeaponDataGroup> {
    FOX_CLASS(RecoilController, "GamePlay.Weapons.RecoilController",
              DataGroupController<matchnet::protocol::WeaponDataGroup>)
public:
    RecoilController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                     std::shared_ptr<core::ILogger> logger,
                     std::shared_ptr<matchnet::ItemConfigsService> itemConfigs);

    void CalculateRecoil(const std::shared_ptr<matchnet::protocol::CalculateRecoilSignal>&) {}
    void OnWeaponChange(const DrawWeaponSignal&);
    void OnDriverChange(const UpdateWeaponControllersSignal&);
    bool IsCurrent() const { return _IsCurrent; }

    struct Cache;

private:
    std::shared_ptr<Cache> _Cache;
    bool _IsCurrent = false;
};

// Moves the look rotation of a firing unit along the gun's recoil curves while the trigger is active
// and brings it back to where the burst started when it stops; turning by hand forgets the burst.
class AimRecoilController final : public DataGroupController<matchnet::protocol::AimDataGroup>,
                                  public aim::IAimSignalListener<DeathLocalSignal>,
                                  public aim::IAimSignalListener<matchnet::protocol::DropHeatSignal>,
                                  public aim::IAimSignalListener<matchnet::protocol::ShootNetworkSignal> {
    FOX_CLASS(AimRecoilController, "GamePlay.Aim.AimRecoilController",
              DataGroupController<matchnet::protocol::AimDataGroup>)
public:
    AimRecoilController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                        std::shared_ptr<core::ILogger> logger);

    void UpdateController() override;
    void OnAimSignal(const DeathLocalSignal&) override;
    void OnAimSignal(const matchnet::protocol::DropHeatSignal&) override;
    void OnAimSignal(const matchnet::protocol::ShootNetworkSignal&) override {}

    using Axes = std::array<float, 3>;
    Axes _DeltaRecoil{};
    Axes _Deviation{};
    Axes _MaxDeviation{};
    Axes _TargetRotation{};
    Axes _InitialRotation{};
    Axes _ReturnRotationProgress{};
    bool _IsHeating = false;
    float _Speed = 0;

private:
    void Heat(float dt);
    void Cool(float dt);
    // The product of entry 0 and the entries of the states the unit is in (aiming, crouching,
    // tackling).
    float StateMultiplier(const shared::protocol::Provider<float(std::int32_t)>& table) const;

    std::array<bool, 4> _States{};
};

}  // namespace fox::battle::weapons
