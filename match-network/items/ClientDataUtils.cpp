#include "match-network/items/ClientDataUtils.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/codec/MessagePackSerializer.h"
#include "runtime/Nullable.h"
#include "shared-logic/data/DefIdData.h"
#include "shared-logic/data/EquipmentData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"
#include "shared-logic/definitions/records/ItemGroupDef.h"
#include "shared-logic/definitions/records/ItemNameDef.h"

namespace fox::matchnet {

namespace {

std::string GroupOf(const protocol::Item& item) {
    auto wrapped = item.GetData<protocol::WrappedDefinitionsData>();
    auto group = wrapped ? wrapped->Get<shared::ItemGroupDef>() : nullptr;
    return group ? group->Group.ValueOr(std::string()) : std::string();
}

std::string NameOf(const protocol::Item& item) {
    auto wrapped = item.GetData<protocol::WrappedDefinitionsData>();
    auto name = wrapped ? wrapped->Get<shared::ItemNameDef>() : nullptr;
    return name ? name->Name.ValueOr(std::string()) : std::string();
}

void AddOnce(ItemList& items, const std::shared_ptr<protocol::Item>& item) {
    if (item && std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
}

}  // namespace

std::shared_ptr<protocol::Item> ClientDataUtils::ItemById(const protocol::Inventory& inventory,
                                                          std::int32_t id) {
    for (const auto& item : inventory.Items())
        if (item)
            if (auto itemId = item->GetData<protocol::IdIntData>(); itemId && itemId->Id == id) return item;
    throw std::invalid_argument("Sequence contains no matching element");
}

ItemList ClientDataUtils::GetUpgradesIncludeDefault(const protocol::Inventory& inventory,
                                                    const protocol::Item& item,
                                                    const protocol::ItemEquip* itemEquip,
                                                    const ItemConfigsService* configs) {
    ItemList result;
    if (itemEquip && itemEquip->EquippedSlots)
        for (const auto& [slot, id] : *itemEquip->EquippedSlots)
            if (id) result.push_back(ItemById(inventory, id->Id));
    auto defId = item.GetData<protocol::DefIdData>();
    auto container = configs && defId ? configs->GetItemConfigs(defId->Id.ValueOr(std::string())) : nullptr;
    auto defaults = container ? container->GetConfig<ItemDefaultUpgradesConfig>() : nullptr;
    if (!defaults) return result;
    for (const auto& name : defaults->Upgrades) {
        std::shared_ptr<protocol::Item> found;
        if (auto it = inventory.ItemsMap.find(name); it != inventory.ItemsMap.end()) found = it->second;
        for (const auto& candidate : inventory.Items())
            if (!found && candidate && NameOf(*candidate) == name) found = candidate;
        if (!found) continue;
        const std::string group = GroupOf(*found);
        const bool held = std::any_of(result.begin(), result.end(), [&](const auto& upgrade) {
            return upgrade && GroupOf(*upgrade) == group;
        });
        if (!held) result.push_back(found);
    }
    return result;
}

ItemList ClientDataUtils::GetEquippedItems(const protocol::Inventory* inventory,
                                           const ItemConfigsService* configs) {
    if (!inventory) throw std::runtime_error("inventory is null!");
    ItemList items;
    for (const auto& set : inventory->Items()) {
        auto equipment = set ? set->GetData<protocol::EquipmentData>() : nullptr;
        if (!equipment || !equipment->ItemEquips) continue;
        for (const auto& entry : *equipment->ItemEquips) {
            if (!entry || !entry->IsEquipped || !entry->ItemId) continue;
            auto item = ItemById(*inventory, entry->ItemId->Id);
            AddOnce(items, item);
            for (const auto& upgrade : GetUpgradesIncludeDefault(*inventory, *item, entry.get(), configs))
                AddOnce(items, upgrade);
        }
    }
    return items;
}

ItemList ClientDataUtils::GetTrueEquipmentDataItems(const protocol::Inventory& inventory,
                                                    const shared::DefinitionsWrapper& definitions) {
    ItemList copies;
    for (const auto& item : inventory.Items()) {
        if (!item || !item->GetData<protocol::EquipmentData>()) continue;
        auto copy = platform::MessagePackSerializer::Deserialize<protocol::Item>(
            platform::MessagePackSerializer::Serialize(*item));
        definitions.WrapDefinitions(*copy);
        if (auto equipment = copy->GetData<protocol::EquipmentData>(); equipment && equipment->ItemEquips)
            std::erase_if(*equipment->ItemEquips,
                          [](const auto& entry) { return !entry || !entry->IsEquipped; });
        copies.push_back(copy);
    }
    return copies;
}

}  // namespace fox::matchnet
