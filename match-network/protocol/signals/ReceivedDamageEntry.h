/*
 * Keeps a running damage total against one offender and the equipment used. Code that totals
 * damage works through IDamageStatistics, whose union in SignalRecords.cpp holds this type under
 * key 0 and AppliedDamageEntry under key 1.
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

// Damage a unit took, from the unit that dealt it.
class ReceivedDamageEntry : public rt::Object, public IDamageStatistics {
    FOX_CLASS(ReceivedDamageEntry, "GameServerProtocol.Sources.Signals.ReceivedDamageEntry", rt::Object,
              IDamageStatistics)
public:
    ReceivedDamageEntry(float damageAmount, std::shared_ptr<fox::shared::protocol::IdIntData> offenderData,
                        std::shared_ptr<fox::shared::protocol::EquipmentIdData> equipmentIdData)
        : DamageAmount(damageAmount),
          OffenderData(std::move(offenderData)),
          EquipmentIdData(std::move(equipmentIdData)) {}
    FOX_BLANK_CONSTRUCTED(ReceivedDamageEntry)

    float DamageAmount = 0;
    std::shared_ptr<fox::shared::protocol::IdIntData> OffenderData;
    std::shared_ptr<fox::shared::protocol::EquipmentIdData> EquipmentIdData;

    float GetDamage() const override { return DamageAmount; }
    // Adds to the stored total rather than replacing it: an entry built with 10 that gets 5 more
    // then reports 15. The amount is not checked, so a negative one lowers the total.
    void AddDamage(float damage) override { DamageAmount += damage; }
    std::shared_ptr<fox::shared::protocol::IdIntData> GetId() const override { return OffenderData; }
    std::shared_ptr<fox::shared::protocol::EquipmentIdData> GetEquipmentIdData() const override {
        return EquipmentIdData;
    }

protected:
    // Protected, so ordinary callers have to pass the amount, offender and equipment together.
    ReceivedDamageEntry() = default;

    FOX_RECORD(ReceivedDamageEntry, FOX_KEY(0, DamageAmount), FOX_KEY(1, OffenderData),
               FOX_KEY(2, EquipmentIdData))
};

}  // namespace fox::matchnet::protocol
