/*
 * Builds attack records from ray hits and melee blows, and packs finished records into the message
 * that carries the damage. For a ray, IsDamagable collects the target's data, ApplyHitData stores
 * point, normal and surface, and FillAllDatas then adds receiver, damage and critical flag. That
 * order matters, because ApplyHitData clears the receiver id that FillAllDatas writes into the hit
 * record. Melee goes through FillAllDatasForMelee instead. TryApplyDamageSignal comes last and
 * drops records without a receiver. The functions keep no state between calls apart from a
 * constant name table.
 */
#include "battle/common/weapons/DamageUtils.h"

#include <unordered_map>
#include <utility>

#include "battle/common/utils/DataContainer.h"
#include "battle/common/weapons/DamageViews.h"
#include "core/logging/ConsoleLog.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "runtime/MakePooled.h"

namespace fox::battle::weapons {
namespace {

using shared::protocol::DamageResultType;

// The names are matched exactly, including case, so "kill" is not found while "Kill" is. A new
// enumerator needs its entry here before a definition can name it.
const std::unordered_map<std::string, DamageResultType>& DamageResultTypes() {
    static const std::unordered_map<std::string, DamageResultType> map{
        {"None", DamageResultType::None},
        {"SimpleHit", DamageResultType::SimpleHit},
        {"ArmorBreak", DamageResultType::ArmorBreak},
        {"CriticalHit", DamageResultType::CriticalHit},
        {"Kill", DamageResultType::Kill},
        {"GrenadeKill", DamageResultType::GrenadeKill},
        {"MeleeKill", DamageResultType::MeleeKill},
        {"PistolKill", DamageResultType::PistolKill},
        {"TurretKill", DamageResultType::TurretKill},
        {"DroneKill", DamageResultType::DroneKill},
    };
    return map;
}
// Built with the other static tables, not on the first hit.
[[maybe_unused]] const bool kResultTypesBuilt = (DamageResultTypes(), true);

// A unit without driver data counts as no bot, so bots-only effects leave it out.
bool IsBot(const shared::protocol::DriverData* driver) {
    return driver && driver->DriverType == shared::protocol::DriverType::Bot;
}

}  // namespace

bool DamageUtils::TryGetDamageResultType(const std::string& name, DamageResultType& type) {
    const auto& map = DamageResultTypes();
    auto it = map.find(name);
    if (it == map.end()) return false;
    type = it->second;
    return true;
}

bool DamageUtils::IsDamagable(engine::GameObject* object, std::shared_ptr<DamagableUtilsDataGroup>& group) {
    group = std::make_shared<DamagableUtilsDataGroup>();
    return IsDamagable(object, *group);
}

bool DamageUtils::IsDamagable(engine::GameObject* object, DamagableUtilsDataGroup& group) {
    DataContainer* container = object ? object->GetComponentInParent<DataContainer>() : nullptr;
    if (container) {
        group.IdData = container->GetData<shared::protocol::IdIntData>();
        group.DeathData = container->GetData<shared::protocol::DeathData>();
        group.HealthData = container->GetData<shared::protocol::HealthData>();
        group.MaxHealthEquipmentData = container->GetData<shared::protocol::MaxHealthEquipmentMapData>();
        group.ImmortalData = container->GetData<shared::protocol::ImmortalData>();
        group.HitSceneObject = engine::Ref<engine::GameObject>(container->gameObject());
        group.UserEffectsData = container->GetData<effects::UserEffectsData>();
        group.DriverData = container->GetData<shared::protocol::DriverData>();
        group.NameData = container->GetData<shared::protocol::NameData>();
    } else {
        // A caller may reuse one group for many hits. Without this reset a ray that strikes a wall
        // after a living unit would still report that unit as damagable.
        group.IdData = nullptr;
        group.DeathData = nullptr;
        group.HealthData = nullptr;
        group.MaxHealthEquipmentData = nullptr;
        group.ImmortalData = nullptr;
        group.HitSceneObject.reset();
        group.UserEffectsData = nullptr;
        group.DriverData = nullptr;
        group.NameData = nullptr;
    }
    return group.IsDamagable();
}

// No view gives nullopt, which differs from surface 0, the id a SurfaceView has by default.
std::optional<std::uint8_t> DamageUtils::SurfaceOf(const engine::Collider* collider) {
    if (collider)
        if (auto* view = collider->GetComponent<SurfaceView>()) return view->SurfaceId;
    return std::nullopt;
}

void DamageUtils::ApplyHitData(const engine::RaycastHit& hit, AttackData& attackData) {
    // Letting go of the old record first makes the call below create a new one, so another holder
    // of the old record keeps its values.
    attackData.HitData = nullptr;
    ApplyHitData(hit, SurfaceOf(hit.collider), attackData);
}

void DamageUtils::ApplyHitData(const engine::RaycastHit& hit, std::optional<std::uint8_t> surface,
                               AttackData& attackData) {
    auto& record = attackData.HitData;
    // A count of one means no one else holds the record, so it can be overwritten without changing
    // what another owner reads. A shared or absent record is replaced below.
    if (record && record.use_count() == 1) {
        record->Position.StorageForOverwrite().assign({hit.point.x, hit.point.y, hit.point.z});
        record->Normal.StorageForOverwrite().assign({hit.normal.x, hit.normal.y, hit.normal.z});
        record->SurfaceId = surface;
        record->RecieverIntId = std::nullopt;
        return;
    }
    record = std::make_shared<shared::protocol::HitData>(
        std::vector<float>{hit.point.x, hit.point.y, hit.point.z},
        std::vector<float>{hit.normal.x, hit.normal.y, hit.normal.z}, surface, std::nullopt);
}

void DamageUtils::FillAllDatas(const shared::ItemDamageDef& settings,
                               const std::shared_ptr<shared::protocol::IdIntData>& idData,
                               AttackData& attackData, const shared::protocol::ImmortalData* immortalData,
                               effects::UserEffectsData* shooterEffects,
                               effects::UserEffectsData* victimEffects,
                               const shared::protocol::DriverData* attackerDriverData,
                               const shared::protocol::DriverData* victimDriverData,
                               const GunDamageEvaluationData* data, const engine::RaycastHit& hit,
                               const matchnet::protocol::ItemList* upgrades,
                               const matchnet::protocol::ItemList* equipment) {
    // The lookup covers the collider's own object and not its parents, so each collider that can
    // take damage needs its own CriticalPointView.
    FillAllDatas(settings, idData, attackData, immortalData, shooterEffects, victimEffects,
                 attackerDriverData, victimDriverData, data, hit,
                 hit.collider ? hit.collider->GetComponent<CriticalPointView>() : nullptr, upgrades,
                 equipment);
}

// Damage is the definition's damage after upgrades, times the attacker's and victim's effect
// factors, times the falloff. For example, 40 with a DamageMod of 1.5, an IncomingDamageMod of
// 0.25 and a falloff of 0.5 gives 40 * 1.5 * 0.75 * 0.5 = 22.5. The armour and critical modifiers
// are not applied here but recorded beside the damage.
void DamageUtils::FillAllDatas(const shared::ItemDamageDef& settings,
                               const std::shared_ptr<shared::protocol::IdIntData>& idData,
                               AttackData& attackData, const shared::protocol::ImmortalData* immortalData,
                               effects::UserEffectsData* shooterEffects,
                               effects::UserEffectsData* victimEffects,
                               const shared::protocol::DriverData* attackerDriverData,
                               const shared::protocol::DriverData* victimDriverData,
                               const GunDamageEvaluationData* data, const engine::RaycastHit& hit,
                               const CriticalPointView* point, const matchnet::protocol::ItemList* upgrades,
                               const matchnet::protocol::ItemList* equipment) {
    using matchnet::protocol::DefinitionExtensions;
    attackData.ReceiverId = idData;
    if (!attackData.HitData) attackData.HitData = std::make_shared<shared::protocol::HitData>();
    attackData.HitData->RecieverIntId = idData ? std::optional<std::int32_t>(idData->Id) : std::nullopt;

    float damage = 0;
    bool critical = false;
    // An immortal target skips the whole calculation: damage stays 0, the hit is not critical, and
    // a missing CriticalPointView is not logged. The modifiers further down are still filled in.
    if (!(immortalData && immortalData->IsImmortal)) {
        float attacker = 1;
        if (shooterEffects)
            if (auto* mods = shooterEffects->Find<effects::EndlessDamageModEffect>())
                for (const auto& effect : *mods) {
                    auto* mod = dynamic_cast<effects::EndlessDamageModEffect*>(effect.get());
                    // Several effects multiply, so two mods of 1.5 give 2.25. A bots-only mod
                    // looks at the victim's driver, while the protection below looks at the
                    // attacker's.
                    if (mod && (!mod->ToBotsOnly || IsBot(victimDriverData))) attacker *= mod->DamageMod;
                }
        float victim = 1;
        if (victimEffects)
            if (auto* protections = victimEffects->Find<effects::EndlessProtectionEffect>())
                for (const auto& effect : *protections) {
                    auto* protection = dynamic_cast<effects::EndlessProtectionEffect*>(effect.get());
                    // Each protection takes its share of what the others leave: two of 0.5 let
                    // through 0.25 of the damage, not 0.
                    if (protection && (!protection->FromBotsOnly || IsBot(attackerDriverData)))
                        victim *= 1 - protection->IncomingDamageMod;
                }

        if (!point) {
            core::ConsoleLog::LogError("Cant get criticalPointView from " +
                                       (hit.collider ? hit.collider->name() : std::string()));
            // The fields are reset one by one because the record may hold values from an earlier
            // hit. With ReceiverId already set, TryApplyDamageSignal still sends this record, at
            // zero damage.
            attackData.Damage = 0;
            attackData.Distance = 0;
            attackData.ArmorMod = 0;
            attackData.CriticalMod = 0;
            attackData.IsCriticalHit = false;
            attackData.OnKillAchievement = DamageResultType::None;
            return;
        }
        const engine::Vector3 centre =
            point->Center ? point->Center->position() : point->transform()->position();
        // The distance is taken from the point where the ray met the collider, and the edge
        // counts: with the default radius, a hit exactly 0.5 away is critical.
        critical = engine::Vector3::Distance(hit.point, centre) <= point->Radius;

        damage = attacker * victim * DefinitionExtensions::GetDamage(settings, upgrades);
        // Null means no falloff and full damage. A present but incomplete falloff evaluates to 0
        // and removes the damage, so pass null rather than an empty struct.
        if (data) damage *= data->GetCurveValue();
    }

    attackData.Damage = damage;
    attackData.Distance = hit.distance;
    attackData.ArmorMod = DefinitionExtensions::GetArmorDamageMod(settings, equipment);
    attackData.CriticalMod = DefinitionExtensions::GetHeadDamageMod(settings, equipment);
    attackData.IsCriticalHit = critical;
    const auto& name = critical ? settings.OnCriticalKillAchievement : settings.OnKillAchievement;
    DamageResultType result = DamageResultType::None;
    if (name && TryGetDamageResultType(*name, result)) attackData.OnKillAchievement = result;
}

void DamageUtils::FillAllDatasForMelee(const shared::ItemDamageDef& settings,
                                       const std::shared_ptr<shared::protocol::IdIntData>& idData,
                                       AttackData& attackData,
                                       const shared::protocol::ImmortalData* immortalData, float distance,
                                       const matchnet::protocol::ItemList* equipment) {
    attackData.ReceiverId = idData;
    const bool immortal = immortalData && immortalData->IsImmortal;
    // Base damage is read straight from the definition, without upgrades, and a definition with no
    // damage gives 0.
    attackData.Damage = immortal || !settings.Damage ? 0.0f : settings.Damage->BaseValue;
    attackData.Distance = distance;
    attackData.ArmorMod = matchnet::protocol::DefinitionExtensions::GetArmorDamageMod(settings, equipment);
    attackData.IsCriticalHit = false;
    attackData.OnKillAchievement = DamageResultType::MeleeKill;
}

void DamageUtils::TryApplyDamageSignal(
    const AttackLocalSignal& signal,
    const std::shared_ptr<shared::protocol::EquipmentIdData>& equipmentIdData,
    std::vector<std::shared_ptr<matchnet::protocol::ApplyDamageSignal>>& list) {
    if (!signal.AttackDatas || signal.AttackDatas->empty()) return;
    std::vector<std::shared_ptr<matchnet::protocol::DamageData>> datas;
    for (const auto& attack : *signal.AttackDatas) {
        // A record without a receiver has no one to damage. Reserving after this test means an
        // attack that reached no receiver allocates no list.
        if (!attack || !attack->ReceiverId) continue;
        if (datas.empty()) datas.reserve(signal.AttackDatas->size());
        // Records are not merged by receiver: three pellets on one unit give three entries in the
        // one message, each with its own critical flag.
        datas.push_back(rt::MakePooled<matchnet::protocol::DamageData>(
            attack->ReceiverId, attack->Damage, attack->Distance, attack->ArmorMod, attack->CriticalMod,
            attack->IsCriticalHit ? matchnet::protocol::DamageTarget::HeadShot
                                  : matchnet::protocol::DamageTarget::Body,
            attack->OnKillAchievement, matchnet::protocol::DamageType::None, false));
    }
    if (datas.empty()) return;
    list.push_back(rt::MakePooled<matchnet::protocol::ApplyDamageSignal>(signal.SourceId, signal.SourceId,
                                                                         equipmentIdData, std::move(datas)));
}

}  // namespace fox::battle::weapons
