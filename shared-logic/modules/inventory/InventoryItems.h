#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/Item.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"

namespace fox::shared::inventory {

// The item's definition record of type T at its current level, or null.
template <class T>
std::shared_ptr<T> DefinitionOf(const shared::protocol::Item& item) {
    auto wrapped = item.GetData<shared::protocol::WrappedDefinitionsData>();
    return wrapped ? wrapped->Get<T>() : nullptr;
}

inline std::shared_ptr<ItemGroupDef> GroupDefOf(const shared::protocol::Item& item) {
    return DefinitionOf<ItemGroupDef>(item);
}

// The group text, empty without a group definition.
inline std::string GroupOf(const ItemGroupDef* group) {
    return group ? group->Group.ValueOr(std::string()) : std::string();
}
// The same without a copy: the text lives as long as the definition.
const std::string& GroupText(const ItemGroupDef* group);

inline bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.starts_with(prefix);
}
inline bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}
// One of the "/"-separated parts of the group is exactly `segment`.
bool HasSegment(const ItemGroupDef* group, std::string_view segment);

// The item's definition id (without level), empty when it has none. The text belongs to the item's
// component: it lives as long as the item.
const std::string& DefIdOf(const shared::protocol::Item& item);

// The first item in list order whose DefIdOf is `id` and that `accept`s, or null: what a walk over
// the items finds.
template <class Accept>
std::shared_ptr<shared::protocol::Item> FirstWithDefId(const shared::protocol::Inventory& inventory,
                                                       const std::string& id, Accept accept) {
    // The lookup keeps the last item of an id, the walk the first: only an id no other item holds is
    // taken from it.
    if (!inventory.RepeatedDefIds.contains(id))
        if (auto it = inventory.ItemsMap.find(id); it != inventory.ItemsMap.end() && it->second)
            return accept(*it->second) ? it->second : nullptr;
    for (const auto& item : inventory.Items())
        if (item && DefIdOf(*item) == id && accept(*item)) return item;
    return nullptr;
}
std::shared_ptr<shared::protocol::Item> FirstWithDefId(const shared::protocol::Inventory& inventory,
                                                       const std::string& id);

// current + change as a count: a decrease that ends below zero (or a result beyond the 32-bit range)
// refuses the change with std::invalid_argument naming the item. An increase always applies, also
// to a balance that is already below zero.
std::int32_t CheckedCount(std::int64_t current, std::int64_t change, const std::string& itemId);

// Puts an item added after Init into the inventory's lookups as Init would (a later item wins), so
// that what the rules find does not depend on whether the profile was reloaded in between.
void Register(shared::protocol::Inventory& inventory, const std::shared_ptr<shared::protocol::Item>& item);

// The first item whose ItemNameDef.Name is `name` (items in list order), or null.
std::shared_ptr<shared::protocol::Item> FindByName(const shared::protocol::Inventory& inventory,
                                                   const std::string& name);

// The first item that can be worn in a loadout (an item with an id and an ItemNameDef, not a
// loadout itself) whose ItemNameDef.Name is `name`, or null.
std::shared_ptr<shared::protocol::Item> FindEquipable(const shared::protocol::Inventory& inventory,
                                                      const std::string& name);
bool IsEquipable(const shared::protocol::Item& item);

// The item holding the cards of the item with definition id `itemId`, or null.
std::shared_ptr<shared::protocol::Item> CardsOf(const shared::protocol::Inventory& inventory,
                                                const std::string& itemId);

}  // namespace fox::shared::inventory
