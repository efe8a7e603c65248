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
    using Test = bool (*)(const protocol::ItemDefinitionData& definitions);
    using DefaultAdder = void (*)(protocol::Inventory& inventory, const DefaultItemDef& item);
    using Adder = void (*)(protocol::Inventory& inventory, const std::string& itemId, std::int32_t level,
                           std::int32_t amount);

    // For the default-item page (a new player's inventory).
    static const std::vector<std::pair<Test, DefaultAdder>>& DefaultConstructActions();
    // For callers that add items by definition (bot inventories): also equipment boxes.
    static const std::vector<std::pair<Test, Adder>>& ConstructActions();

    static void AddItems(protocol::Inventory& inventory, const std::string& itemId, std::int32_t level,
                         std::int32_t amount);
    static void AddBodyParts(protocol::Inventory& inventory, const std::string& itemId, std::int32_t level,
                             std::int32_t amount);
    static void AddLogicBodyParts(protocol::Inventory& inventory, const std::string& itemId,
                                  std::int32_t level, std::int32_t amount);
    static void AddConsumables(protocol::Inventory& inventory, const std::string& itemId, std::int32_t level,
                               std::int32_t amount);
    static void AddSets(protocol::Inventory& inventory, const std::string& itemId, std::int32_t level,
                        std::int32_t amount);
    static void AddCurrencies(protocol::Inventory& inventory, const std::string& itemId, std::int32_t level,
                              std::int32_t amount);
    static void AddExp(protocol::Inventory& inventory, const std::string& itemId, std::int32_t level,
                       std::int32_t amount);
    static void AddCases(protocol::Inventory& inventory, const std::string& itemId, std::int32_t level,
                         std::int32_t amount);
    static void AddContractSlot(protocol::Inventory& inventory, const std::string& itemId, std::int32_t level,
                                std::int32_t amount);
    static void AddEquipment(protocol::Inventory& inventory, const std::string& itemId, std::int32_t level,
                             std::int32_t amount);

    static void AddDefaultItems(protocol::Inventory& inventory, const DefaultItemDef& item);
    static void AddDefaultBodyParts(protocol::Inventory& inventory, const DefaultItemDef& item);
    static void AddDefaultLogicBodyParts(protocol::Inventory& inventory, const DefaultItemDef& item);
    static void AddDefaultConsumables(protocol::Inventory& inventory, const DefaultItemDef& item);
    static void AddDefaultSets(protocol::Inventory& inventory, const DefaultItemDef& item);
    static void AddDefaultCurrencies(protocol::Inventory& inventory, const DefaultItemDef& item);
    static void AddDefaultExp(protocol::Inventory& inventory, const DefaultItemDef& item);
    static void AddDefaultCases(protocol::Inventory& inventory, const DefaultItemDef& item);
    static void AddDefaultContractSlot(protocol::Inventory& inventory, const DefaultItemDef& item);
    static void AddDefaultEquipment(protocol::Inventory& inventory, const DefaultItemDef& item);

    // Group tests on definitions ("/"-path prefixes, exact and case-sensitive).
    static bool IsWeapon(const protocol::ItemDefinitionData& d);
    static bool IsBodyPart(const protocol::ItemDefinitionData& d);
    static bool IsLogicBodyPart(const protocol::ItemDefinitionData& d);
    static bool IsConsumable(const protocol::ItemDefinitionData& d);
    static bool IsSet(const protocol::ItemDefinitionData& d);
    static bool IsCurrency(const protocol::ItemDefinitionData& d);
    static bool IsExperience(const protocol::ItemDefinitionData& d);
    static bool IsEquipBox(const protocol::ItemDefinitionData& d);
    static bool IsCase(const protocol::ItemDefinitionData& d);
    static bool IsContractSlot(const protocol::ItemDefinitionData& d);
};

}  // namespace fox::shared
