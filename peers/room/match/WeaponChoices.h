#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"
#include "shared-logic/data/Inventory.h"

namespace fox::peers::matchhost {

// The match host's judge of weapon choices: a unit may pick only one of its own equipment sets, and
// weapons by their place among that set's guns, as its client numbers them.
class WeaponChoices {
public:
    // A spawned unit's sets from its inventory; a unit without one has no set to choose.
    void AddUnit(std::int32_t id, const shared::protocol::Inventory* inventory);

    // Why the choice is refused; empty when it stands. The previous weapon may be none (-1), as after
    // a change of set.
    std::string Check(const matchnet::protocol::SelectWeaponNetworkSignal& choice) const;

    // The number of guns of a unit's set; -1 when the unit has no such set.
    std::int32_t Guns(std::int32_t unit, std::int32_t equipmentId) const;
    // The inventory id of the gun at that place of the unit's set; -1 for none.
    std::int32_t GunItem(std::int32_t unit, std::int32_t equipmentId, std::int32_t index) const;

private:
    // Per unit: set id → the inventory ids of its guns, in the set's order.
    std::map<std::int32_t, std::map<std::int32_t, std::vector<std::int32_t>>> sets_;
};

}  // namespace fox::peers::matchhost
