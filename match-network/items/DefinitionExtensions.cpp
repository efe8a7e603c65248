/*
 * Computes the effective value of an equipment statistic from its definition and a list of
 * upgrades. The public methods differ in the field they hand to Effective and in whether the
 * result is cut to a whole number.
 */
#include "match-network/items/DefinitionExtensions.h"

#include <string>

#include "core/logging/ConsoleLog.h"
#include "runtime/Nullable.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::matchnet {

namespace {

using Field = std::shared_ptr<shared::ComplexValue> shared::ItemEquipmentDef::*;

// The field is a pointer to member, so the same statistic is read from the base definition and
// from each upgrade. It must be set on the base, while an upgrade without it is logged and
// skipped.
float Effective(const shared::ItemEquipmentDef& def, Field field, const ItemList* upgrades) {
    const auto& base = def.*field;
    if (!base) throw rt::NullReferenceException();
    float value = base->BaseValue + base->AddValue;
    if (!upgrades) return value;
    for (const auto& upgrade : *upgrades) {
        if (!upgrade) continue;
        auto wrapped = upgrade->GetData<protocol::WrappedDefinitionsData>();
        auto upgradeDef = wrapped ? wrapped->Get<shared::ItemEquipmentDef>() : nullptr;
        if (!upgradeDef) continue;
        const auto& modifier = (*upgradeDef).*field;
        if (!modifier) {
            core::ConsoleLog::LogError("Cant get modifier for " +
                                       rt::TypeOf<shared::ItemEquipmentDef>().FullName() + " from <b>" +
                                       upgradeDef->Id.ValueOr(std::string()) + "</b>");
            continue;
        }
        // A base value replaces everything worked out so far and ends the walk, so later upgrades
        // have no effect.
        if (modifier->HasBaseValue()) return modifier->BaseValue;
        // Multiplies before adding, in list order: 100 + 10 with an upgrade of × 1.5 and + 5 gives
        // 165, then 170. Reordering the upgrades can change the result.
        if (modifier->HasMulValue()) value *= modifier->MulValue;
        if (modifier->HasAddValue()) value += modifier->AddValue;
    }
    return value;
}

}  // namespace

std::int32_t DefinitionExtensions::GetHp(const shared::ItemEquipmentDef& def, const ItemList* upgrades) {
    // The cast drops the fraction after all upgrades are applied, so 170.9 becomes 170.
    return static_cast<std::int32_t>(Effective(def, &shared::ItemEquipmentDef::Hp, upgrades));
}

float DefinitionExtensions::GetArmor(const shared::ItemEquipmentDef& def, const ItemList* upgrades) {
    return Effective(def, &shared::ItemEquipmentDef::Armor, upgrades);
}

std::int32_t DefinitionExtensions::GetGrenadesCapacity(const shared::ItemEquipmentDef& def,
                                                       const ItemList* upgrades) {
    return static_cast<std::int32_t>(Effective(def, &shared::ItemEquipmentDef::GrenadesCapacity, upgrades));
}

std::int32_t DefinitionExtensions::GetAidKitsCapacity(const shared::ItemEquipmentDef& def,
                                                      const ItemList* upgrades) {
    return static_cast<std::int32_t>(Effective(def, &shared::ItemEquipmentDef::AidKitsCapacity, upgrades));
}

}  // namespace fox::matchnet
