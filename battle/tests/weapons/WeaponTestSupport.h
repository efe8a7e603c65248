/*
 * Builds the items and unit records that weapon tests run against, so a test states only the
 * numbers it cares about. MakeGun and MakeSight turn plain values into items whose definitions sit
 * in a wrapped definitions record, and MakeUnit makes a weapon group with a fresh equipment
 * record. Equip then joins the two: it wraps guns as construction data, lists them under a new set
 * and fills in the selection and the active weapon where the unit has none. A unit therefore has
 * to be made before Equip is called on it.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/common/weapons/ActiveWeapon.h"
#include "core/logging/ILogger.h"
#include "core/signals/SignalBus.h"
#include "match-network/protocol/items/ItemEquipmentData.h"
#include "match-network/protocol/items/SelectedEquipmentData.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "match-network/protocol/model/EquipmentItemDataGroup.h"
#include "match-network/protocol/model/WeaponDataGroup.h"
#include "shared-logic/base/ComplexValue.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/ItemConfigData.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemAimingDef.h"
#include "shared-logic/definitions/records/ItemAugmentDef.h"
#include "shared-logic/definitions/records/ItemDamageDef.h"
#include "shared-logic/definitions/records/ItemGlowDef.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemMovementDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"
#include "shared-logic/definitions/records/ItemShootDef.h"
#include "shared-logic/definitions/records/ItemSightDef.h"
#include "shared-logic/definitions/records/ItemSpreadDef.h"

namespace fox::battle::weapons::testing {

// A logger that keeps its lines.
class RecordingLogger final : public rt::Object, public core::ILogger {
    FOX_INLINE_CLASS(RecordingLogger, "Tests.Weapons.RecordingLogger", rt::Object, core::ILogger)
public:
    void Log(std::string_view) override {}
    // Keeps errors only; the other two levels are dropped, so an empty list says nothing about
    // warnings. The text is copied because a string_view may outlive the characters it points to.
    void LogError(std::string_view m) override { Errors.emplace_back(m); }
    void LogWarning(std::string_view) override {}
    std::vector<std::string> Errors;
};

// Puts the number in the first argument and zero in the other two. Each call makes a new object,
// so changing one definition's value in a test does not move another's.
inline std::shared_ptr<shared::ComplexValue> Value(float base) {
    return std::make_shared<shared::ComplexValue>(base, 0.0f, 0.0f);
}

// The numbers of a test gun.
struct GunSpec {
    // Goes into the Id of each definition as well as into the name definition, so guns made from
    // one spec are told apart by the item id alone.
    std::string Name = "RIFLE";
    float MaxAmmo = 30;
    float Magazines = 3;
    float Damage = 10;
    float Distance = 40;
    // Ends up in the augment definition, not in the aiming one.
    float AimTime = 0.5f;
    float MinimumSpread = 1;
    bool SpreadActive = true;
    bool GlowActive = true;
    // These three times belong to the glow, not to drawing or holstering the gun; MakeGun copies
    // them as plain floats.
    float RaiseTime = 1;
    float DropTime = 2;
    float DropDelay = 0.5f;
};

// Fills one record per aspect, from the spec or with a fixed number, and packs the nine into an
// item beside its id, gameplay and config records. The spec is read during the call and not kept.
inline std::shared_ptr<shared::protocol::Item> MakeGun(std::int32_t id, const GunSpec& spec = {}) {
    // Stamps the Id and hands the same pointer back, so creating and naming a record is one
    // expression and none is left without an Id. Capturing by reference is enough because the
    // lambda does not leave this function.
    auto def = [&spec](auto d) {
        d->Id = spec.Name;
        return d;
    };
    auto shoot = def(std::make_shared<shared::ItemShootDef>());
    shoot->NumberOfRays = 1;
    shoot->MaxAmmo = Value(spec.MaxAmmo);
    shoot->Magazines = Value(spec.Magazines);
    shoot->FireRate = Value(0.1f);
    auto group = def(std::make_shared<shared::ItemGroupDef>());
    // The group is fixed, so a different Name does not make a pistol or a knife.
    group->Group = std::string("Weapon/Ranged/Primary/Rifle");
    auto damage = def(std::make_shared<shared::ItemDamageDef>());
    damage->Damage = Value(spec.Damage);
    damage->HeadDamageMod = Value(2);
    damage->ArmorDamageMod = Value(1);
    damage->Distance = Value(spec.Distance);
    auto spread = def(std::make_shared<shared::ItemSpreadDef>());
    spread->MinimumSpread = spec.MinimumSpread;
    spread->MaxHeatSpread = Value(5);
    spread->IsActive = spec.SpreadActive;
    auto aiming = def(std::make_shared<shared::ItemAimingDef>());
    aiming->Sensitivity = Value(0.5f);
    aiming->Depth = Value(1);
    auto augment = def(std::make_shared<shared::ItemAugmentDef>());
    augment->AimTime = Value(spec.AimTime);
    augment->DefaultSensitivity = Value(1);
    auto glow = def(std::make_shared<shared::ItemGlowDef>());
    glow->IsActive = spec.GlowActive;
    glow->RaiseTime = spec.RaiseTime;
    glow->DropTime = spec.DropTime;
    glow->DropDelayTime = spec.DropDelay;
    auto movement = def(std::make_shared<shared::ItemMovementDef>());
    movement->SpeedMod = 0.9f;
    auto name = def(std::make_shared<shared::ItemNameDef>());
    name->Name = spec.Name;
    auto definitions =
        std::make_shared<shared::protocol::ItemDefinitionData>(shared::protocol::ItemDefinitionData::DefList{
            shoot, group, damage, spread, aiming, augment, glow, movement, name});
    return std::make_shared<shared::protocol::Item>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(id),
        std::make_shared<shared::protocol::GunGamePlayData>(),
        std::make_shared<shared::protocol::WrappedDefinitionsData>(definitions),
        std::make_shared<shared::protocol::ItemConfigData>()});
}

// An upgrade item that carries a sight.
inline std::shared_ptr<shared::protocol::Item> MakeSight(std::int32_t id, std::int32_t viewFov,
                                                         std::int32_t weaponFov) {
    // Unlike the definitions in MakeGun, this one is given no Id, and the item gets no gameplay or
    // config record: it is meant for a gun's upgrade list, not for use as a gun.
    auto sight = std::make_shared<shared::ItemSightDef>();
    sight->ViewFOV = viewFov;
    sight->WeaponFOV = weaponFov;
    auto definitions = std::make_shared<shared::protocol::ItemDefinitionData>(
        shared::protocol::ItemDefinitionData::DefList{sight});
    return std::make_shared<shared::protocol::Item>(shared::protocol::CompositeData::DataList{
        std::make_shared<shared::protocol::IdIntData>(id),
        std::make_shared<shared::protocol::WrappedDefinitionsData>(definitions)});
}

using WeaponEquipment =
    matchnet::protocol::ItemEquipmentData<std::shared_ptr<matchnet::protocol::WeaponConstructData>>;

inline std::shared_ptr<matchnet::protocol::EquipmentItemDataGroup> MakeSet(std::int32_t id) {
    auto set = std::make_shared<matchnet::protocol::EquipmentItemDataGroup>();
    set->IdData = std::make_shared<shared::protocol::IdIntData>(id);
    return set;
}

// One unit's weapon records, as unit construction makes them.
inline std::shared_ptr<matchnet::protocol::WeaponDataGroup> MakeUnit(std::int32_t id, bool local = true,
                                                                     bool current = true) {
    // SelectedEquipmentData is not set here; Equip makes it when it finds none.
    auto d = std::make_shared<matchnet::protocol::WeaponDataGroup>();
    d->IdData = std::make_shared<shared::protocol::IdIntData>(id);
    d->ShootData = std::make_shared<shared::protocol::ShootData>();
    d->MoveData = std::make_shared<shared::protocol::MoveData>();
    // Running is allowed unless a test puts another function here.
    d->MoveData->CanRun = [] { return true; };
    // The provider is called after MakeUnit has returned, so the flag is captured by value.
    d->LocalData = std::make_shared<shared::protocol::LocalData>(
        shared::protocol::Provider<bool()>([local] { return local; }));
    d->CurrentData = std::make_shared<shared::protocol::CurrentClientData>(current);
    d->StateData = std::make_shared<shared::protocol::StateData>();
    d->AimSensitivityData = std::make_shared<shared::protocol::AimSensitivityData>();
    d->GlowData = std::make_shared<shared::protocol::GlowData>();
    d->AimFOVData = std::make_shared<shared::protocol::AimFOVData>();
    d->ItemEquipmentData = std::make_shared<WeaponEquipment>();
    d->DriverData = std::make_shared<shared::protocol::DriverData>(0, shared::protocol::DriverType::User);
    d->NameData = std::make_shared<shared::protocol::NameData>(std::string("Fox"));
    d->LookRotationData = std::make_shared<shared::protocol::LookRotationData>();
    d->EnemyDetectionData = std::make_shared<matchnet::protocol::EnemyDetectionData>();
    d->DeathData = std::make_shared<shared::protocol::DeathData>(false);
    d->AimAssistanceData = std::make_shared<shared::protocol::AimAssistanceData>();
    return d;
}

// Equips the unit with the guns as one set (selected) and makes the first active.
inline std::vector<std::shared_ptr<matchnet::protocol::WeaponConstructData>> Equip(
    matchnet::protocol::WeaponDataGroup& unit, std::int32_t setId,
    const std::vector<std::shared_ptr<shared::protocol::Item>>& guns,
    const matchnet::protocol::ItemList& upgrades = {}) {
    // Every call makes a new set. Equip(unit, 1, {a, b}) followed by Equip(unit, 2, {c}) on a
    // fresh unit leaves set 1 selected and a active, because both are filled in only when missing.
    auto set = MakeSet(setId);
    // A reference into the unit's own equipment: the insert below is what equips the guns.
    auto& list = unit.ItemEquipmentData->ListFor(set);
    std::vector<std::shared_ptr<matchnet::protocol::WeaponConstructData>> made;
    for (const auto& gun : guns)
        made.push_back(std::make_shared<matchnet::protocol::WeaponConstructData>(gun, upgrades));
    list.insert(list.end(), made.begin(), made.end());
    if (!unit.SelectedEquipmentData)
        unit.SelectedEquipmentData = std::make_shared<matchnet::protocol::SelectedEquipmentData>(set);
    // The empty check comes first because front() on an empty vector is undefined. With no guns
    // the set is still selected, but nothing becomes active.
    if (!made.empty() && !unit.ItemEquipmentData->ActiveItem())
        unit.ItemEquipmentData->SetActiveItem(made.front());
    return made;
}

// Returns a reference into the gun's record, so writes through it change the gun. The gun must
// have a gun record with gameplay data and ammunition, and must outlive the reference.
inline shared::protocol::Ammunition& AmmoOf(const std::shared_ptr<shared::protocol::Item>& gun) {
    return *ActiveWeapon::GunRecordOf(gun.get())->GamePlayData->Ammunition;
}

}  // namespace fox::battle::weapons::testing
