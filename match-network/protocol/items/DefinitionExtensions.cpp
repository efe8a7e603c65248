/*
 * Turns one definition record and a list of upgrades into a single number per statistic. Apart
 * from damage and the upgrade price, the getters name a member and pass it to Field, which reads
 * that same member from the item and from the upgrades and leaves the arithmetic to Effective.
 * Nothing is stored between calls, so a result depends only on the arguments. The order of the
 * upgrade list matters, because a multiplier scales what has been gathered so far and a base value
 * ends the walk.
 */
#include "match-network/protocol/items/DefinitionExtensions.h"

#include <functional>
#include <string>

#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "runtime/Nullable.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::matchnet::protocol {

namespace {

using Value = std::shared_ptr<shared::ComplexValue>;

// Picks the modifier out of an upgrade's definition. A null result, or an empty function, counts
// as an upgrade that lacks the statistic.
template <class TDef>
using Modifier = std::function<Value(const TDef&)>;

// For example, base 100 with add 10 starts at 110, and an upgrade with mul 1.5 and add 5 makes it
// 110 × 1.5 + 5 = 170. A later upgrade with base value 40 makes the result 40, and the upgrades
// after it are not looked at. The item's own multiplier is not read.
template <class TDef>
float Effective(const Value& base, const ItemList* upgrades, const Modifier<TDef>& modifierOf) {
    // Tested before the upgrade list, so a missing statistic throws even when there are no
    // upgrades.
    if (!base) throw rt::NullReferenceException();
    float value = base->BaseValue + base->AddValue;
    if (!upgrades) return value;
    for (const auto& upgrade : *upgrades) {
        if (!upgrade) continue;
        auto wrapped = upgrade->GetData<shared::protocol::WrappedDefinitionsData>();
        auto def = wrapped && wrapped->Definitions
                       ? ItemClientExtensions::GetDefinition<TDef>(*wrapped->Definitions)
                       : nullptr;
        // An upgrade without a TDef has no bearing on this statistic, so it is passed over without
        // a log entry.
        if (!def) continue;
        Value modifier = modifierOf ? modifierOf(*def) : nullptr;
        // Here the upgrade has the right kind of definition but not this statistic, which is
        // logged; the running value stays as it was.
        if (!modifier) {
            core::ConsoleLog::LogError("Cant get modifier for " + rt::TypeOf<TDef>().Name() + " from <b>" +
                                       def->Id.ValueOr(std::string()) + "</b>");
            continue;
        }
        // The base value drops everything gathered so far, the item's own add included, and the
        // mul and add of this same modifier are ignored too.
        if (modifier->HasBaseValue()) return modifier->BaseValue;
        // Mul comes before add, so a modifier does not scale its own add but a later one does: two
        // upgrades of mul 2, add 5 on 10 give 25, then 55. ItemConfigsExtension::Fold differs, as
        // there each mul scales the given base.
        if (modifier->HasMulValue()) value *= modifier->MulValue;
        if (modifier->HasAddValue()) value += modifier->AddValue;
    }
    return value;
}

// One member pointer serves both the item and its upgrades, so the two sides cannot read different
// statistics.
template <class TDef>
float Field(const TDef& def, Value TDef::*field, const ItemList* upgrades) {
    return Effective<TDef>(def.*field, upgrades, [field](const TDef& d) { return d.*field; });
}

// Cuts toward zero: 7.9 becomes 7 and -7.9 becomes -7. The cut value must fit in 32 bits, since
// the conversion is undefined otherwise.
std::int32_t Truncated(float value) {
    return static_cast<std::int32_t>(value);
}

}  // namespace

// The item's own ArmorDamageMod does not enter the starting value; only that of the upgrades is
// counted.
float DefinitionExtensions::GetDamage(const shared::ItemDamageDef& def, const ItemList* upgrades) {
    // An upgrade's damage modifier is its Damage and ArmorDamageMod together, part by part.
    return Effective<shared::ItemDamageDef>(
        def.Damage, upgrades, [](const shared::ItemDamageDef& d) { return d.Damage + d.ArmorDamageMod; });
}

float DefinitionExtensions::GetHeadDamageMod(const shared::ItemDamageDef& def, const ItemList* upgrades) {
    return Field(def, &shared::ItemDamageDef::HeadDamageMod, upgrades);
}

float DefinitionExtensions::GetArmorDamageMod(const shared::ItemDamageDef& def, const ItemList* upgrades) {
    return Field(def, &shared::ItemDamageDef::ArmorDamageMod, upgrades);
}

float DefinitionExtensions::GetDistance(const shared::ItemDamageDef& def, const ItemList* upgrades) {
    return Field(def, &shared::ItemDamageDef::Distance, upgrades);
}

float DefinitionExtensions::GetRP(const shared::ItemRPDef& def, const ItemList* upgrades) {
    return Field(def, &shared::ItemRPDef::Value, upgrades);
}

float DefinitionExtensions::GetFireRate(const shared::ItemShootDef& def, const ItemList* upgrades) {
    return Field(def, &shared::ItemShootDef::FireRate, upgrades);
}

// The fraction is cut once, after the whole walk: 5 with mul 1.5 and then mul 2 gives 15, where
// cutting at each step would give 14.
std::int32_t DefinitionExtensions::GetMaxAmmo(const shared::ItemShootDef& def, const ItemList* upgrades) {
    return Truncated(Field(def, &shared::ItemShootDef::MaxAmmo, upgrades));
}

std::int32_t DefinitionExtensions::GetMagazines(const shared::ItemShootDef& def, const ItemList* upgrades) {
    return Truncated(Field(def, &shared::ItemShootDef::Magazines, upgrades));
}

float DefinitionExtensions::GetMaxHeatSpread(const shared::ItemSpreadDef& def, const ItemList* upgrades) {
    return Field(def, &shared::ItemSpreadDef::MaxHeatSpread, upgrades);
}

float DefinitionExtensions::GetAimTime(const shared::ItemAugmentDef& def, const ItemList* upgrades) {
    return Field(def, &shared::ItemAugmentDef::AimTime, upgrades);
}

float DefinitionExtensions::GetDefaultSensitivity(const shared::ItemAugmentDef& def,
                                                  const ItemList* upgrades) {
    return Field(def, &shared::ItemAugmentDef::DefaultSensitivity, upgrades);
}

float DefinitionExtensions::GetSensitivity(const shared::ItemAimingDef& def, const ItemList* upgrades) {
    return Field(def, &shared::ItemAimingDef::Sensitivity, upgrades);
}

float DefinitionExtensions::GetDepth(const shared::ItemAimingDef& def, const ItemList* upgrades) {
    return Field(def, &shared::ItemAimingDef::Depth, upgrades);
}

std::int32_t DefinitionExtensions::GetHp(const shared::ItemEquipmentDef& def, const ItemList* upgrades) {
    return Truncated(Field(def, &shared::ItemEquipmentDef::Hp, upgrades));
}

std::int32_t DefinitionExtensions::GetHpExcludeBase(const shared::ItemEquipmentDef& def,
                                                    const ItemList* upgrades) {
    // Field runs first and throws on a null Hp, so the dereference below is reached only with a
    // value.
    const float effective = Field(def, &shared::ItemEquipmentDef::Hp, upgrades);
    // Only the base value is taken off, so the item's own add remains: base 100, add 20 and a mul
    // of 1.5 give 180 - 100 = 80. An upgrade that replaces the base with 60 gives -40.
    return Truncated(effective - def.Hp->BaseValue);
}

float DefinitionExtensions::GetArmor(const shared::ItemEquipmentDef& def, const ItemList* upgrades) {
    return Field(def, &shared::ItemEquipmentDef::Armor, upgrades);
}

float DefinitionExtensions::GetArmorExcludeBase(const shared::ItemEquipmentDef& def,
                                                const ItemList* upgrades) {
    const float effective = Field(def, &shared::ItemEquipmentDef::Armor, upgrades);
    // Same subtraction as for Hp, but the fraction is kept.
    return effective - def.Armor->BaseValue;
}

float DefinitionExtensions::GetWalkSpeed(const shared::ItemEquipmentDef& def, const ItemList* upgrades) {
    return Field(def, &shared::ItemEquipmentDef::WalkSpeed, upgrades);
}

float DefinitionExtensions::GetRunSpeed(const shared::ItemEquipmentDef& def, const ItemList* upgrades) {
    return Field(def, &shared::ItemEquipmentDef::RunSpeed, upgrades);
}

std::int32_t DefinitionExtensions::GetMagazinesCapacity(const shared::ItemEquipmentDef& def,
                                                        const ItemList* upgrades) {
    return Truncated(Field(def, &shared::ItemEquipmentDef::MagazinesCapacity, upgrades));
}

std::int32_t DefinitionExtensions::GetGrenadesCapacity(const shared::ItemEquipmentDef& def,
                                                       const ItemList* upgrades) {
    return Truncated(Field(def, &shared::ItemEquipmentDef::GrenadesCapacity, upgrades));
}

std::int32_t DefinitionExtensions::GetAidKitsCapacity(const shared::ItemEquipmentDef& def,
                                                      const ItemList* upgrades) {
    return Truncated(Field(def, &shared::ItemEquipmentDef::AidKitsCapacity, upgrades));
}

std::int32_t DefinitionExtensions::GetUpgradePrice(const shared::ItemUpgradeDef& def, std::int32_t) {
    return def.UpgradePrice;
}

}  // namespace fox::matchnet::protocol
