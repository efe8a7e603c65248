#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "match-network/protocol/model/SpawnDataGroup.h"
#include "match-network/protocol/snapshots/SpawnableDataSnapshot.h"
#include "runtime/Object.h"
#include "shared-logic/data/DriverType.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle {

// What spawning asks of unit construction: build a unit from the server's spawn record, and hand a
// built unit to a new driver or owner.
class IUnitConstructionService {
    FOX_INTERFACE(IUnitConstructionService, "Gameplay.Construction.IUnitConstructionService")
public:
    using Built = std::function<void(const std::shared_ptr<shared::protocol::UnitData>&)>;
    // Calls `built` once the unit exists (possibly later), with its data.
    virtual void ConstructUnit(const std::shared_ptr<matchnet::protocol::SpawnableDataSnapshot>& entry,
                               Built built) = 0;
    // The unit's ownership, locality and control after a change of driver or owner: its owner, driver,
    // network view and locality records take the new values.
    virtual void ApplyDrivableLocality(matchnet::protocol::SpawnDataGroup& unit, std::int32_t ownerId,
                                       shared::protocol::DriverType driverType,
                                       std::int32_t networkOwnerId) = 0;
};

}  // namespace fox::battle
