#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match-network/items/ClientContextDataGroup.h"
#include "match-network/protocol/items/DefinitionExtensions.h"
#include "match-network/protocol/items/InventoryUtils.h"
#include "match-network/protocol/items/SelectedEquipmentData.h"
#include "match-network/protocol/model/DefinitionsGroup.h"
#include "runtime/Decimal.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/ItemEquip.h"
#include "shared-logic/definitions/records/ItemCurrencyDef.h"
#include "shared-logic/modules/inventory/DefinitionsWrapper.h"

namespace fox::matchnet {

using matchnet::protocol::ItemList;

// An equipped body part: the item and its definitions (both null when empty).
struct EquippedBodyPartData {
    std::shared_ptr<shared::protocol::ItemDefinitionData> ItemDefGroup;
    std::shared_ptr<shared::protocol::Item> Item;
};

// Queries over a player's inventory and equipment sets. The lookup of an entry's item fails with
// std::invalid_argument when the inventory lacks it.
struct ClientDataUtils {
    // The first equipped entry of the selected set whose group contains `group`. std::runtime_error
    // "There is no equipped items!" without equipped entries; std::invalid_argument without a match.
    static EquippedBodyPartData GetEquippedItem(const matchnet::ClientContextDataGroup& clientData,
                                                const std::string& group);
    // The worn equipment of the selected set; the "Char" item is the body (the later one wins).
    static void GetEquippedBodyParts(const matchnet::ClientContextDataGroup& clientData,
                                     std::vector<EquippedBodyPartData>& bodyParts,
                                     EquippedBodyPartData& body);
    static void GetEquippedBodyParts(const shared::protocol::EquipmentData& equipmentData,
                                     const shared::protocol::Inventory& inventory,
                                     std::vector<EquippedBodyPartData>& bodyParts,
                                     EquippedBodyPartData& body);
    // As GetEquippedBodyParts, with the previewed item first in place of the equipped item of its group.
    static void GetDisplayableBodyParts(const matchnet::ClientContextDataGroup& clientData,
                                        std::vector<EquippedBodyPartData>& bodyParts,
                                        EquippedBodyPartData& body);
    static std::int32_t GetTotalHp(const matchnet::ClientContextDataGroup& clientData);
    // Each item's armour truncated before it is added.
    static std::int32_t GetTotalArmor(const matchnet::ClientContextDataGroup& clientData);
    static bool CanBePreviewed(const shared::protocol::Item& item);
    // The rating points of the selected set, computed at each call.
    static std::function<std::int32_t()> TotalRPGetter(
        std::shared_ptr<shared::protocol::Inventory> inventory);
    // The set marked default-selected (std::invalid_argument for none), and the equipped items.
    static std::shared_ptr<matchnet::protocol::SelectedEquipmentData> SelectedEquipmentData(
        const shared::protocol::Inventory& inventory, ItemList& equippedItems);

    // The items named by an equipped entry of any set, each followed by its upgrades, without
    // duplicates; rt::NullReferenceException "inventory is null!" for no inventory.
    static ItemList GetEquippedItems(const shared::protocol::Inventory* inventory);
    // Copies of the equipment sets with their definitions attached and only their equipped entries.
    static ItemList GetTrueEquipmentDataItems(const shared::protocol::Inventory& inventory,
                                              const shared::DefinitionsWrapper& definitions);
    // The crossed-out price beside an offer: "Bonus" price × (percent + 100) / 100; "Sale" the price
    // before a discount of percent (half-even to cents, 0 from 100 percent on); else 0.
    static rt::Decimal GetFakePrice(const shared::ItemCurrencyDef& currencyDef, const rt::Decimal& price);
    // A round trip through the LZ4 serializer, to check that a record serializes.
    template <class T>
    static void TEST_Serialization(const T& record);

    static std::shared_ptr<shared::protocol::Item> ItemById(const shared::protocol::Inventory& inventory,
                                                            std::int32_t id) {
        return matchnet::protocol::InventoryUtils::ItemById(inventory, id);
    }
};

}  // namespace fox::matchnet

#include "platform/codec/MessagePackSerializer.h"

template <class T>
void fox::matchnet::ClientDataUtils::TEST_Serialization(const T& record) {
    (void)platform::LZ4MessagePackSerializer::Deserialize<T>(
        platform::LZ4MessagePackSerializer::Serialize(record));
}
