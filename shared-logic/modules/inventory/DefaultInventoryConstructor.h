/*
 * Offers two tables that pair a test on an item's definitions with a function that appends the
 * matching item to an inventory. A caller picks the table that fits its data, a DefaultItemDef or
 * a separate id, level and amount, then runs the tests and calls the adder of a row that passes.
 * Everything is static and works only on the arguments, so no instance is needed. The adders do
 * not run the tests themselves: calling one directly builds that kind of item whatever the group
 * of the id says.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/ItemDefinitionData.h"
#include "shared-logic/definitions/records/DefaultItemDef.h"

namespace fox::shared {

// How an inventory item of each kind is assembled from components, the kind judged by the group of
// the item's definitions. Each adder appends one item with a fresh id; a definition whose group
// matches several tests gets one item per matching row.
class DefaultInventoryConstructor {
public:
    using Test = bool (*)(const shared::protocol::ItemDefinitionData& definitions);
    using DefaultAdder = void (*)(shared::protocol::Inventory& inventory, const DefaultItemDef& item);
    using Adder = void (*)(shared::protocol::Inventory& inventory, const std::string& itemId,
                           std::int32_t level, std::int32_t amount);

    // For the default-item page (a new player's inventory).
    static const std::vector<std::pair<Test, DefaultAdder>>& DefaultConstructActions();
    // For callers that add items by definition (bot inventories): also equipment boxes.
    static const std::vector<std::pair<Test, Adder>>& ConstructActions();

    // All plain adders share the signature of Adder so that they fit in one table. Some therefore
    // take a level or an amount that they do not use; here it is the amount.
    static void AddItems(shared::protocol::Inventory& inventory, const std::string& itemId,
                         std::int32_t level, std::int32_t amount);
    // Gives the same components as AddItems.
    static void AddBodyParts(shared::protocol::Inventory& inventory, const std::string& itemId,
                             std::int32_t level, std::int32_t amount);
    // Stores the level but neither an amount, an unlock state nor cards.
    static void AddLogicBodyParts(shared::protocol::Inventory& inventory, const std::string& itemId,
                                  std::int32_t level, std::int32_t amount);
    // Uses both the level and the amount; the item starts unlocked.
    static void AddConsumables(shared::protocol::Inventory& inventory, const std::string& itemId,
                               std::int32_t level, std::int32_t amount);
    // Uses both the level and the amount; the item starts locked and can hold cards.
    static void AddSets(shared::protocol::Inventory& inventory, const std::string& itemId, std::int32_t level,
                        std::int32_t amount);
    // Ignores the level and the amount: a starting balance has to be set after the item was added.
    static void AddCurrencies(shared::protocol::Inventory& inventory, const std::string& itemId,
                              std::int32_t level, std::int32_t amount);
    // Uses the amount and ignores the level.
    static void AddExp(shared::protocol::Inventory& inventory, const std::string& itemId, std::int32_t level,
                       std::int32_t amount);
    // Ignores the level and the amount; the count starts at 0.
    static void AddCases(shared::protocol::Inventory& inventory, const std::string& itemId,
                         std::int32_t level, std::int32_t amount);
    // Ignores the level and the amount.
    static void AddContractSlot(shared::protocol::Inventory& inventory, const std::string& itemId,
                                std::int32_t level, std::int32_t amount);
    // Ignores the level and the amount, and starts with nothing equipped.
    static void AddEquipment(shared::protocol::Inventory& inventory, const std::string& itemId,
                             std::int32_t level, std::int32_t amount);

    // The AddDefault functions take the definition id from the Name of the row, and pass on its
    // level and amount only where the plain adder of that kind uses them.
    static void AddDefaultItems(shared::protocol::Inventory& inventory, const DefaultItemDef& item);
    static void AddDefaultBodyParts(shared::protocol::Inventory& inventory, const DefaultItemDef& item);
    static void AddDefaultLogicBodyParts(shared::protocol::Inventory& inventory, const DefaultItemDef& item);
    static void AddDefaultConsumables(shared::protocol::Inventory& inventory, const DefaultItemDef& item);
    static void AddDefaultSets(shared::protocol::Inventory& inventory, const DefaultItemDef& item);
    static void AddDefaultCurrencies(shared::protocol::Inventory& inventory, const DefaultItemDef& item);
    static void AddDefaultExp(shared::protocol::Inventory& inventory, const DefaultItemDef& item);
    static void AddDefaultCases(shared::protocol::Inventory& inventory, const DefaultItemDef& item);
    static void AddDefaultContractSlot(shared::protocol::Inventory& inventory, const DefaultItemDef& item);
    static void AddDefaultEquipment(shared::protocol::Inventory& inventory, const DefaultItemDef& item);

    // Group tests on definitions ("/"-path prefixes, exact and case-sensitive).
    static bool IsWeapon(const shared::protocol::ItemDefinitionData& d);
    // Needs an "Equipment" group and an ItemUpgradeDef; IsLogicBodyPart takes the same groups
    // without that record.
    static bool IsBodyPart(const shared::protocol::ItemDefinitionData& d);
    static bool IsLogicBodyPart(const shared::protocol::ItemDefinitionData& d);
    static bool IsConsumable(const shared::protocol::ItemDefinitionData& d);
    static bool IsSet(const shared::protocol::ItemDefinitionData& d);
    static bool IsCurrency(const shared::protocol::ItemDefinitionData& d);
    static bool IsExperience(const shared::protocol::ItemDefinitionData& d);
    // Used by ConstructActions only; in the default-item page a definition of this group matches
    // no row.
    static bool IsEquipBox(const shared::protocol::ItemDefinitionData& d);
    static bool IsCase(const shared::protocol::ItemDefinitionData& d);
    static bool IsContractSlot(const shared::protocol::ItemDefinitionData& d);
};

}  // namespace fox::shared
