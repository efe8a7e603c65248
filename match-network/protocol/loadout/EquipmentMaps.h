#pragma once

#include <memory>

#include "shared-logic/data/ConsumableEquipmentMapData.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"

namespace fox::matchnet::loadout {

// The hit points, armour and consumable capacities of every equipment set of an inventory, each from the
// set's character with the upgrades of its equipped entries.
struct EquipmentMaps {
    std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData> MaxHealth;
    std::shared_ptr<shared::protocol::ConsumableEquipmentMapData> Consumables;

    // The inventory's items carry their definitions. rt::NullReferenceException for a set without a
    // character; the equipped set is the default-selected one (0 without).
    static EquipmentMaps Of(const shared::protocol::Inventory& inventory);
};

}  // namespace fox::matchnet::loadout
