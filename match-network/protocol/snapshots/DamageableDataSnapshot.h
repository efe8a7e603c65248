/*
 * Carries the health and armour figures of one unit as a keyed record, together with its state
 * flags, its killer and the equipment behind the last damage. Each figure and flag is optional, so
 * a record can carry just some of them.
 */
#pragma once

#include <memory>
#include <optional>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/EquipmentIdData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// Health and armour of one unit, as running totals.
class DamageableDataSnapshot : public rt::Object {
    FOX_CLASS(DamageableDataSnapshot, "GameServerProtocol.Sources.Snapshots.DamageableDataSnapshot",
              rt::Object)
public:
    DamageableDataSnapshot() = default;

    std::shared_ptr<fox::shared::protocol::IdIntData> Id;
    std::optional<float> MaxHealth;
    std::optional<float> MaxArmor;
    std::optional<float> HealAmount;
    std::optional<float> ArmorHealAmount;
    std::optional<float> HealthDamageAmount;
    std::optional<float> ArmorDamageAmount;
    // This has three states: empty, false and true. Testing the optional itself only asks whether
    // a value is present, so a present false passes that test; dereference it to read the flag.
    std::optional<bool> Dead;
    std::optional<bool> Immortal;
    std::shared_ptr<fox::shared::protocol::EquipmentIdData> LastDamageEquipmentIdData;
    std::shared_ptr<fox::shared::protocol::IdIntData> Killer;
    FOX_RECORD(DamageableDataSnapshot, FOX_KEY(0, Id), FOX_KEY(1, MaxHealth), FOX_KEY(2, MaxArmor),
               FOX_KEY(3, HealAmount), FOX_KEY(4, ArmorHealAmount), FOX_KEY(5, HealthDamageAmount),
               FOX_KEY(6, ArmorDamageAmount), FOX_KEY(7, Dead), FOX_KEY(8, Immortal),
               FOX_KEY(9, LastDamageEquipmentIdData), FOX_KEY(10, Killer))
};

}  // namespace fox::matchnet::protocol
