#pragma once

#include <memory>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/EquipmentIdData.h"
#include "shared-logic/data/IdIntData.h"

namespace fox::matchnet::protocol {

// One entry of a dead unit's damage history: damage taken or dealt, with the other unit.
class IDamageStatistics {
    FOX_INTERFACE(IDamageStatistics, "GameServerProtocol.Sources.Signals.IDamageStatistics")
    FOX_UNION(IDamageStatistics)
public:
    virtual float GetDamage() const = 0;
    virtual void AddDamage(float damage) = 0;
    virtual std::shared_ptr<shared::protocol::IdIntData> GetId() const = 0;
    virtual std::shared_ptr<shared::protocol::EquipmentIdData> GetEquipmentIdData() const = 0;
};

}  // namespace fox::matchnet::protocol
