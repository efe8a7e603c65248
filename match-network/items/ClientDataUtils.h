#pragma once

#include <memory>

#include "match-network/items/DefinitionExtensions.h"
#include "match-network/items/ItemConfigs.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/ItemEquip.h"
#include "shared-logic/modules/inventory/DefinitionsWrapper.h"

namespace fox::matchnet {

// Queries over a player's inventory and equipment sets.
struct ClientDataUtils {
    // The items named by an equipped entry of any set, each followed by its upgrades, without
    // duplicates; rt::NullReferenceException "inventory is null!" for no inventory.
    static ItemList GetEquippedItems(const protocol::Inventory* inventory, const ItemConfigsService* configs);
    // Copies of the equipment sets with their definitions attached and only their equipped entries.
    static ItemList GetTrueEquipmentDataItems(const protocol::Inventory& inventory,
                                              const shared::DefinitionsWrapper& definitions);
    // The entry's installed upgrades, then the item's default ones (by its config) the item has no
    // upgrade of that group for.
    static ItemList GetUpgradesIncludeDefault(const protocol::Inventory& inventory,
                                              const protocol::Item& item,
                                              const protocol::ItemEquip* itemEquip,
                                              const ItemConfigsService* configs);
    // The first item whose id is the given one; std::invalid_argument when there is none.
    static std::shared_ptr<protocol::Item> ItemById(const protocol::Inventory& inventory, std::int32_t id);
};

}  // namespace fox::matchnet
