/*
 * Finds items in an inventory by definition id, name or card, checks count changes, and enters new
 * items in the lookups. Searches by definition id may use the maps that Register fills, while
 * searches by name walk the list and read the definitions linked to each item. Register must
 * therefore run for an item added later, or the maps and the sets of repeated ids no longer agree
 * with the list.
 */
#include "shared-logic/modules/inventory/InventoryItems.h"

#include <limits>
#include <stdexcept>

#include "shared-logic/data/CardData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/definitions/records/ItemNameDef.h"

namespace fox::shared::inventory {

// Compares whole parts: in "Contract/Slot" the segment "Slot" is found, but "Slo" is not.
bool HasSegment(const ItemGroupDef* group, std::string_view segment) {
    if (!group) return false;
    for (const std::string& part : group->GroupArray())
        if (part == segment) return true;
    return false;
}

const std::string& GroupText(const ItemGroupDef* group) {
    static const std::string none;
    return group && group->Group.HasValue() ? *group->Group : none;
}

const std::string& DefIdOf(const shared::protocol::Item& item) {
    static const std::string none;
    auto def = item.GetData<shared::protocol::DefIdData>();
    return def && def->Id.HasValue() ? *def->Id : none;
}

std::shared_ptr<shared::protocol::Item> FirstWithDefId(const shared::protocol::Inventory& inventory,
                                                       const std::string& id) {
    return FirstWithDefId(inventory, id, [](const shared::protocol::Item&) { return true; });
}

// Adds in 64 bits, so two 32-bit inputs cannot overflow before the checks. With 5 held, a change
// of -7 gives -2 and throws; with -3 held, a gain of 2 gives -1 and is returned.
std::int32_t CheckedCount(std::int64_t current, std::int64_t change, const std::string& itemId) {
    const std::int64_t result = current + change;
    // Only a change that lowers a count below zero is refused: a card balance can already be below
    // zero (upgrades spend cards without checking), and a gain must still reach it.
    if (change < 0 && result < 0)
        throw std::invalid_argument("Not enough " + itemId + ": has " + std::to_string(current) +
                                    ", change " + std::to_string(change));
    if (result > std::numeric_limits<std::int32_t>::max())
        throw std::invalid_argument("Count of " + itemId + " out of range: has " + std::to_string(current) +
                                    ", change " + std::to_string(change));
    return static_cast<std::int32_t>(result);
}

void Register(shared::protocol::Inventory& inventory, const std::shared_ptr<shared::protocol::Item>& item) {
    // A card item is keyed by the item its cards are for and goes into no other map, so a search
    // by definition id cannot get it from ItemsMap.
    if (auto card = item->GetData<shared::protocol::CardData>()) {
        inventory.CardItemsMap[card->ItemId.ValueOr(std::string())] = item;
        return;
    }
    auto id = item->GetData<shared::protocol::IdIntData>();
    if (!item->GetData<shared::protocol::DefIdData>() || !id) return;
    const std::string& defId = DefIdOf(*item);
    // Id() is asked for only when the item has components, here and for the other items below.
    auto first = item->Datas && !item->Datas->empty() ? item->Id() : nullptr;
    // The item replaces what the lookups held for its keys: the keys that other items hold as well
    // are left to the walk over the list.
    for (const auto& other : inventory.Items()) {
        // The item may already be in the list, and must not count as a repeat of itself.
        if (!other || other == item) continue;
        if (DefIdOf(*other) == defId) inventory.RepeatedDefIds.insert(defId);
        if (first && other->Datas && !other->Datas->empty())
            if (auto otherFirst = other->Id(); otherFirst && otherFirst->Id == first->Id)
                inventory.RepeatedIds.insert(first->Id);
    }
    // Overwrites an earlier entry. If two items share "RIFLE_AR", the map now holds the later one,
    // but the id is in RepeatedDefIds, so FirstWithDefId walks the list and still returns the
    // earlier one.
    inventory.ItemsMap[defId] = item;
    inventory.IdItemsMap[id->Id] = item;
}

std::shared_ptr<shared::protocol::Item> FindByName(const shared::protocol::Inventory& inventory,
                                                   const std::string& name) {
    for (const auto& item : inventory.Items()) {
        if (!item) continue;
        auto nameDef = DefinitionOf<ItemNameDef>(*item);
        if (nameDef && nameDef->Name == name) return item;
    }
    return nullptr;
}

// EquipmentData marks a loadout, which cannot itself be worn.
bool IsEquipable(const shared::protocol::Item& item) {
    return item.HasData<shared::protocol::IdIntData>() && !item.HasData<shared::protocol::EquipmentData>() &&
           DefinitionOf<ItemNameDef>(item) != nullptr;
}

std::shared_ptr<shared::protocol::Item> FindEquipable(const shared::protocol::Inventory& inventory,
                                                      const std::string& name) {
    for (const auto& item : inventory.Items()) {
        if (!item || !IsEquipable(*item)) continue;
        // Dereferencing is possible because IsEquipable has just found the ItemNameDef. A loadout
        // of the same name earlier in the list is passed over, whereas FindByName would return it.
        if (DefinitionOf<ItemNameDef>(*item)->Name == name) return item;
    }
    return nullptr;
}

std::shared_ptr<shared::protocol::Item> CardsOf(const shared::protocol::Inventory& inventory,
                                                const std::string& itemId) {
    return inventory.FirstCardOf(itemId);
}

}  // namespace fox::shared::inventory
