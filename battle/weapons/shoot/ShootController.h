#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/signals/AttackSignals.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/common/weapons/DamagableUtilsDataGroup.h"
#include "battle/weapons/shoot/ShootDataGroup.h"
#include "battle/weapons/shoot/ShotRandom.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Transform.h"
#include "match-network/protocol/model/WeaponDataGroup.h"
#include "match-network/protocol/weapons/ShootAttemptSignal.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"

namespace fox::battle::weapons {

class CriticalPointView;

// A unit's hitscan shots, on every client: the rays of a shot through the ray-cast queue, each
// scattered by the spread, each hit turned into an attack record with its damage, all of them in one
// ShootLocalSignal. Cools the spread every frame and, for a bot this client simulates, asks to shoot
// every frame while the bot may.
class ShootController final : public DataGroupController<ShootDataGroup> {
    FOX_CLASS(ShootController, "GamePlay.Shooting.ShootController", DataGroupController<ShootDataGroup>)
public:
    static constexpr float MAXRANGE = 500.0f;

    ShootController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                    std::shared_ptr<matchnet::protocol::WeaponDataGroup> weaponDataGroup,
                    std::shared_ptr<core::SignalBus> signalBus, std::shared_ptr<core::ILogger> logger,
                    std::shared_ptr<DamageSettings> damageSettings, std::shared_ptr<ShotRandom> random);
    ~ShootController() override;

    // Queues the shot's rays for the next ray-cast batch.
    void RequestShoot();
    void UpdateEquipment();
    // The per-frame step: the spread cools, a local bot asks to shoot.
    void Update(float deltaTime);

    // The direction of the next ray, from the spread the unit has now; raises the heat once.
    engine::Vector3 NextShotDirection();
    // The results of one shot, in ray order.
    void OnShotResults(std::span<const engine::RaycastHit> hits);
    // Layers a shot of the unit stops at: world geometry and the other side's bones.
    std::int32_t LayerMask() const;

    const std::shared_ptr<matchnet::protocol::WeaponConstructData>& ActiveGun() const { return _ActiveGun; }
    const matchnet::protocol::ItemList& Equipment() const { return _Equipment; }

private:
    void BindActiveGun(const std::shared_ptr<matchnet::protocol::WeaponConstructData>& gun);
    engine::Transform* ShooterCamera();
    float Spread() const;
    float Sample(float spread);
    // The record for the next ray of a shot: the one in that place of the list when nothing else
    // holds it, else a new one.
    AttackData& NextRecord(std::size_t index);

    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<shared::protocol::Inventory> _Inventory;
    std::shared_ptr<matchnet::protocol::WeaponDataGroup> _WeaponDataGroup;
    matchnet::protocol::ItemList _Equipment;
    engine::Ref<engine::Transform> _ShooterCamera;
    std::shared_ptr<AttackDataList> _AttackDatas = std::make_shared<AttackDataList>();
    std::shared_ptr<DamageSettings> _DamageSettings;
    std::shared_ptr<matchnet::protocol::WeaponConstructData> _ActiveGun;
    std::shared_ptr<shared::ItemDamageDef> _DamageDef;
    std::shared_ptr<shared::ItemGroupDef> _GroupDef;
    std::string _LastGroup;
    const DamageModByState* _WeaponDamageMod = nullptr;
    std::function<bool()> _DefaultFForceFunc = [] { return false; };
    std::shared_ptr<matchnet::protocol::ShootAttemptSignal> _ShootAttemptSignal;
    std::shared_ptr<ShotRandom> _Random;
    // One group per unit hit, for LastHitDataGroup.
    std::unordered_map<std::int32_t, std::shared_ptr<shared::protocol::IDataGroup>> _HitGroups;
    // The groups the current shot hit, in order, before they replace LastHitDataGroup.
    std::vector<std::shared_ptr<shared::protocol::IDataGroup>> shotGroups_;
    // What a shot's rays found on the collider last hit: the rays of one shot mostly hit one body.
    struct ColliderLookup {
        const engine::Collider* Collider = nullptr;
        std::optional<std::uint8_t> Surface;
        const CriticalPointView* CriticalPoint = nullptr;
        bool Damagable = false;
        DamagableUtilsDataGroup Victim;
    };
    ColliderLookup lastHit_;
    std::shared_ptr<ShootLocalSignal> shootLocalSignal_;
    std::shared_ptr<shared::protocol::EquipmentIdData> shotGunId_;
    rt::ScopedSubscription gunChanged_;
    // Shots still queued when the controller goes see this expire and do nothing.
    std::shared_ptr<int> _Lifetime = std::make_shared<int>(0);
};

}  // namespace fox::battle::weapons
