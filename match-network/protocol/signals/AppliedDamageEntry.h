/*
 * Keeps a running total of the damage dealt to one target with one equipment. Code that works
 * through IDamageStatistics can read the total, add to it and ask whom and which equipment it
 * concerns, without knowing this class.
 */
#pragma once

#include <memory>
#include <utility>

#include "match-network/protocol/ConstructedRecord.h"
#include "match-network/protocol/signals/IDamageStatistics.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/EquipmentIdData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// Damage a unit dealt, to the unit that took it.
class AppliedDamageEntry : public rt::Object, public IDamageStatistics {
    FOX_CLASS(AppliedDamageEntry, "GameServerProtocol.Sources.Signals.AppliedDamageEntry", rt::Object,
              IDamageStatistics)
public:
    AppliedDamageEntry(float damageAmount, std::shared_ptr<fox::shared::protocol::IdIntData> targetData,
                       std::shared_ptr<fox::shared::protocol::EquipmentIdData> equipmentIdData)
        : DamageAmount(damageAmount),
          TargetData(std::move(targetData)),
          EquipmentIdData(std::move(equipmentIdData)) {}
    FOX_BLANK_CONSTRUCTED(AppliedDamageEntry)

    float DamageAmount = 0;
    std::shared_ptr<fox::shared::protocol::IdIntData> TargetData;
    std::shared_ptr<fox::shared::protocol::EquipmentIdData> EquipmentIdData;

    float GetDamage() const override { return DamageAmount; }
    // Adds to the total and does not replace it: an entry built with 10 reads 15 after
    // AddDamage(5). Nothing is clamped, so a negative amount lowers it.
    void AddDamage(float damage) override { DamageAmount += damage; }
    // The id is that of the unit hit, since the entry records damage dealt; the dealer is not
    // stored here.
    std::shared_ptr<fox::shared::protocol::IdIntData> GetId() const override { return TargetData; }
    std::shared_ptr<fox::shared::protocol::EquipmentIdData> GetEquipmentIdData() const override {
        return EquipmentIdData;
    }

protected:
    // Protected, so outside code cannot default-construct an entry directly; the public
    // constructor asks for all three values.
    AppliedDamageEntry() = default;

    FOX_RECORD(AppliedDamageEntry, FOX_KEY(0, DamageAmount), FOX_KEY(1, TargetData),
               FOX_KEY(2, EquipmentIdData))
};

}  // namespace fox::matchnet::protocol
