#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/common/damage/GameEffects.h"
#include "battle/common/signals/AttackSignals.h"
#include "battle/common/weapons/AttackData.h"
#include "battle/common/weapons/DamagableUtilsDataGroup.h"
#include "battle/common/weapons/GunDamageEvaluationData.h"
#include "engine/physics/PhysicsTypes.h"
#include "match-network/protocol/items/DefinitionExtensions.h"
#include "match-network/protocol/signals/ApplyDamageSignal.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/EquipmentIdData.h"
#include "shared-logic/data/ImmortalData.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"

namespace fox::engine {
class GameObject;
}

namespace fox::battle::weapons {

class CriticalPointView;

// Turns a ray hit or a blow into an attack record, and an attack into the damage message. Decides
// what a hit is worth on the attacker's side; armour and health are the receiver's.
class DamageUtils {
public:
    // Forces the static tables at battle load.
    static void Prewarm() {}

    // Always a new group; filled from the nearest data container at or above the object.
    static bool IsDamagable(engine::GameObject* object, std::shared_ptr<DamagableUtilsDataGroup>& group);
    // The same into a group the caller keeps: every field is written, cleared where nothing is found.
    static bool IsDamagable(engine::GameObject* object, DamagableUtilsDataGroup& group);

    // The hit's point, normal and surface; no receiver yet.
    static void ApplyHitData(const engine::RaycastHit& hit, AttackData& attackData);
    // The same with the surface already known; a hit record only the attack holds is rewritten in
    // place rather than made again.
    static void ApplyHitData(const engine::RaycastHit& hit, std::optional<std::uint8_t> surface,
                             AttackData& attackData);
    // The surface id of the collider's SurfaceView, if it has one.
    static std::optional<std::uint8_t> SurfaceOf(const engine::Collider* collider);

    // A ray's record. `data` (the falloff), `upgrades` and `equipment` may be null.
    static void FillAllDatas(const shared::ItemDamageDef& settings,
                             const std::shared_ptr<shared::protocol::IdIntData>& idData,
                             AttackData& attackData, const shared::protocol::ImmortalData* immortalData,
                             effects::UserEffectsData* shooterEffects,
                             effects::UserEffectsData* victimEffects,
                             const shared::protocol::DriverData* attackerDriverData,
                             const shared::protocol::DriverData* victimDriverData,
                             const GunDamageEvaluationData* data, const engine::RaycastHit& hit,
                             const matchnet::protocol::ItemList* upgrades,
                             const matchnet::protocol::ItemList* equipment);
    // The same with the hit collider's CriticalPointView already looked up (null: it has none).
    static void FillAllDatas(
        const shared::ItemDamageDef& settings, const std::shared_ptr<shared::protocol::IdIntData>& idData,
        AttackData& attackData, const shared::protocol::ImmortalData* immortalData,
        effects::UserEffectsData* shooterEffects, effects::UserEffectsData* victimEffects,
        const shared::protocol::DriverData* attackerDriverData,
        const shared::protocol::DriverData* victimDriverData, const GunDamageEvaluationData* data,
        const engine::RaycastHit& hit, const CriticalPointView* criticalPoint,
        const matchnet::protocol::ItemList* upgrades, const matchnet::protocol::ItemList* equipment);

    // A blow's record: the weapon's base damage, no effects, no falloff.
    static void FillAllDatasForMelee(const shared::ItemDamageDef& settings,
                                     const std::shared_ptr<shared::protocol::IdIntData>& idData,
                                     AttackData& attackData,
                                     const shared::protocol::ImmortalData* immortalData, float distance,
                                     const matchnet::protocol::ItemList* equipment);

    // Appends one message for the attack's records that have a receiver; nothing when none has.
    static void TryApplyDamageSignal(
        const AttackLocalSignal& signal,
        const std::shared_ptr<shared::protocol::EquipmentIdData>& equipmentIdData,
        std::vector<std::shared_ptr<matchnet::protocol::ApplyDamageSignal>>& list);

    // The result type of that name; false for a name that is none.
    static bool TryGetDamageResultType(const std::string& name, shared::protocol::DamageResultType& type);
};

}  // namespace fox::battle::weapons
