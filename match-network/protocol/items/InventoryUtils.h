#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match-network/protocol/items/DefinitionExtensions.h"
#include "match-network/protocol/items/ItemConfigsContainer.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/data/ItemEquip.h"

namespace fox::matchnet::protocol {

// Questions about one inventory item: its installed and default upgrades, its weapon model data, its
// card. Engine-free: the match host reads the installed upgrades the same way.
struct InventoryUtils {
    // The installed upgrades (a selected upgrade replacing those of its kind, at the end), then the
    // item's default upgrades (its ItemDefaultUpgradesConfig) of the kinds still free. Null for an item
    // without a model path. The defaults found by name are cached with the inventory.
    static std::optional<ItemList> GetUpgradesIncludeDefault(
        const shared::protocol::Inventory& inventory, const shared::protocol::Item& item,
        const shared::protocol::ItemEquip* itemEquip,
        const std::shared_ptr<shared::protocol::Item>& selectedUpgrade);
    // The installed upgrades in slot order (empty without an entry); null without a model path.
    static std::optional<ItemList> GetUpgrades(const shared::protocol::Inventory& inventory,
                                               const shared::protocol::Item& item,
                                               const shared::protocol::ItemEquip* itemEquip);
    // Null where the upgrades are.
    static std::shared_ptr<WeaponConstructData> GetWeaponConstructData(
        const shared::protocol::Inventory& inventory, const std::shared_ptr<shared::protocol::Item>& item,
        const shared::protocol::ItemEquip* itemEquip,
        const std::shared_ptr<shared::protocol::Item>& selectedUpgrade);
    // The definitions of every item whose group contains the path, in inventory order; an item that
    // cannot be read is logged ("Cant get def by path: <b>{path}</b>") and passed over.
    static std::vector<std::shared_ptr<shared::protocol::ItemDefinitionData>> GetCurrentItemsDefsByPath(
        const shared::protocol::Inventory& inventory, const std::string& path);
    static std::shared_ptr<shared::protocol::Item> GetCardItemForItem(
        const shared::protocol::Inventory& inventory, const std::string& itemId);
    // Every item is available.
    static bool GetTestStatus(const shared::protocol::Item&) { return true; }
    static bool GetTestStatus(const ItemConfigsContainer&) { return true; }

    // The first item whose id is the given one; std::invalid_argument when there is none.
    static std::shared_ptr<shared::protocol::Item> ItemById(const shared::protocol::Inventory& inventory,
                                                            std::int32_t id);
    // The upgrade's kind: the last segment of its group, empty for none.
    static std::string KindOf(const shared::protocol::Item& upgrade);
};

}  // namespace fox::matchnet::protocol
