/*
 * Resolves equipped slots and default upgrades to items of one inventory and builds weapon data
 * from them. GetWeaponConstructData relies on GetUpgradesIncludeDefault, which takes the installed
 * upgrades, puts in the selected one and fills the kinds still free from the item's config. KindOf
 * decides which upgrades compete for a place. The shared state is the inventory's
 * DefaultUpgradeCache, which is written even though the inventory is passed as const.
 */
#include "match-network/protocol/items/InventoryUtils.h"

#include <algorithm>
#include <stdexcept>

#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/definitions/ItemClientExtensions.h"
#include "match-network/protocol/items/ItemConfigsExtension.h"
#include "match-network/protocol/items/ItemDefaultUpgradesConfig.h"
#include "runtime/Nullable.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/ItemConfigData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"

namespace fox::matchnet::protocol {

namespace {

// A slot with a null id is skipped. An id that matches no item makes ItemById throw, and that
// passes out through the public upgrade queries.
ItemList Installed(const shared::protocol::Inventory& inventory,
                   const shared::protocol::ItemEquip* itemEquip) {
    ItemList installed;
    if (itemEquip && itemEquip->EquippedSlots)
        for (const auto& [slot, id] : *itemEquip->EquippedSlots)
            if (id) installed.push_back(InventoryUtils::ItemById(inventory, id->Id));
    return installed;
}

// Missing config data, a container of another type and a container without this config all give
// null, which the caller reads as no defaults. ItemConfigsExtension::GetItemConfig throws on the
// wrong container type instead.
std::shared_ptr<ItemDefaultUpgradesConfig> DefaultsConfigOf(const shared::protocol::Item& item) {
    auto data = item.GetData<shared::protocol::ItemConfigData>();
    auto container = data ? std::dynamic_pointer_cast<ItemConfigsContainer>(data->ItemConfigs) : nullptr;
    return container ? container->GetConfig<ItemDefaultUpgradesConfig>() : nullptr;
}

std::shared_ptr<shared::protocol::Item> FindDefault(const shared::protocol::Inventory& inventory,
                                                    const std::string& name) {
    // A hit is returned without consulting the items again, so an entry holds for as long as it
    // stays in the cache.
    if (auto it = inventory.DefaultUpgradeCache.find(name); it != inventory.DefaultUpgradeCache.end())
        return it->second;
    std::shared_ptr<shared::protocol::Item> found;
    if (auto it = inventory.ItemsMap.find(name); it != inventory.ItemsMap.end()) found = it->second;
    // The scan runs when the map has no entry under the name or holds a null one; the first item
    // whose name definition matches wins.
    if (!found)
        for (const auto& candidate : inventory.Items()) {
            auto nameDef =
                candidate ? ItemClientExtensions::ItemDefinition<shared::ItemNameDef>(*candidate) : nullptr;
            if (nameDef && nameDef->Name.ValueOr(std::string()) == name) {
                found = candidate;
                break;
            }
        }
    // Misses are not cached, so an item added later can still be found, at the price of a full
    // scan on each failed lookup.
    if (found) inventory.DefaultUpgradeCache.emplace(name, found);
    return found;
}

}  // namespace

std::shared_ptr<shared::protocol::Item> InventoryUtils::ItemById(const shared::protocol::Inventory& inventory,
                                                                 std::int32_t id) {
    for (const auto& item : inventory.Items())
        if (item)
            if (auto itemId = item->GetData<shared::protocol::IdIntData>(); itemId && itemId->Id == id)
                return item;
    throw std::invalid_argument("Sequence contains no matching element");
}

// Upgrades without a group all share the empty kind, so they displace one another like upgrades of
// any other kind.
std::string InventoryUtils::KindOf(const shared::protocol::Item& upgrade) {
    auto group = ItemClientExtensions::ItemDefinition<shared::ItemGroupDef>(upgrade);
    if (!group || group->GroupArray().empty()) return std::string();
    return group->GroupArray().back();
}

std::optional<ItemList> InventoryUtils::GetUpgrades(const shared::protocol::Inventory& inventory,
                                                    const shared::protocol::Item& item,
                                                    const shared::protocol::ItemEquip* itemEquip) {
    if (WeaponConstructData::ModelPathOf(item).empty()) return std::nullopt;
    return Installed(inventory, itemEquip);
}

std::optional<ItemList> InventoryUtils::GetUpgradesIncludeDefault(
    const shared::protocol::Inventory& inventory, const shared::protocol::Item& item,
    const shared::protocol::ItemEquip* itemEquip,
    const std::shared_ptr<shared::protocol::Item>& selectedUpgrade) {
    if (WeaponConstructData::ModelPathOf(item).empty()) return std::nullopt;
    ItemList result = Installed(inventory, itemEquip);
    if (selectedUpgrade) {
        const std::string kind = KindOf(*selectedUpgrade);
        // Must run before the selected upgrade is appended, or that one would match its own kind
        // and be erased as well. Null entries are kept.
        std::erase_if(result, [&](const auto& upgrade) { return upgrade && KindOf(*upgrade) == kind; });
        result.push_back(selectedUpgrade);
    }
    ItemList defaults;
    if (auto config = DefaultsConfigOf(item))
        for (const auto& name : config->Upgrades)
            if (auto found = FindDefault(inventory, name)) defaults.push_back(found);
    for (const auto& upgrade : defaults) {
        const std::string kind = KindOf(*upgrade);
        // The test covers defaults already added, so of two defaults of one kind only the first
        // gets in.
        const bool held = std::any_of(result.begin(), result.end(),
                                      [&](const auto& other) { return other && KindOf(*other) == kind; });
        if (!held) result.push_back(upgrade);
    }
    return result;
}

std::shared_ptr<WeaponConstructData> InventoryUtils::GetWeaponConstructData(
    const shared::protocol::Inventory& inventory, const std::shared_ptr<shared::protocol::Item>& item,
    const shared::protocol::ItemEquip* itemEquip,
    const std::shared_ptr<shared::protocol::Item>& selectedUpgrade) {
    if (!item) throw rt::NullReferenceException();
    auto upgrades = GetUpgradesIncludeDefault(inventory, *item, itemEquip, selectedUpgrade);
    // No list means the item has no model path; an empty list still yields construct data.
    if (!upgrades) return nullptr;
    return std::make_shared<WeaponConstructData>(item, std::move(*upgrades));
}

std::vector<std::shared_ptr<shared::protocol::ItemDefinitionData>> InventoryUtils::GetCurrentItemsDefsByPath(
    const shared::protocol::Inventory& inventory, const std::string& path) {
    std::vector<std::shared_ptr<shared::protocol::ItemDefinitionData>> defs;
    for (const auto& item : inventory.Items()) {
        // The try sits inside the loop so that a failing item costs only itself and the
        // definitions found so far are kept.
        try {
            auto wrapped = item ? item->GetData<shared::protocol::WrappedDefinitionsData>() : nullptr;
            if (!wrapped || !wrapped->Definitions) continue;
            auto group = ItemClientExtensions::GetDefinition<shared::ItemGroupDef>(*wrapped->Definitions);
            if (!group) continue;
            // A plain substring test, not a match by segment: the path "rifle" also finds a group
            // containing "rifles". An empty path matches every item that has a group definition.
            if (group->Group.ValueOr(std::string()).find(path) != std::string::npos)
                defs.push_back(wrapped->Definitions);
        } catch (const std::exception&) {
            core::ConsoleLog::LogError("Cant get def by path: <b>" + path + "</b>");
        }
    }
    return defs;
}

std::shared_ptr<shared::protocol::Item> InventoryUtils::GetCardItemForItem(
    const shared::protocol::Inventory& inventory, const std::string& itemId) {
    auto it = inventory.CardItemsMap.find(itemId);
    return it == inventory.CardItemsMap.end() ? nullptr : it->second;
}

}  // namespace fox::matchnet::protocol
