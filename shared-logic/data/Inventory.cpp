/*
 * Builds the inventory's lookup maps and answers searches by id and by card. The list is the
 * authority: Init derives the maps from it, while AddWithIdAllocation extends the list alone, so a
 * new item is missing from the maps until Init runs again. Both searches try an index first,
 * confirm its hit against the item's present components and otherwise walk the list in order.
 */
#include "shared-logic/data/Inventory.h"

#include <stdexcept>
#include <string>
#include <unordered_set>

#include "shared-logic/data/CardData.h"
#include "shared-logic/data/DefIdData.h"

namespace fox::shared::protocol {

// The static list outlives the call, so a nil list can also be answered by reference.
const Inventory::ItemList& Inventory::Items() const {
    static const ItemList empty;
    return _Items ? *_Items : empty;
}

void Inventory::Init() {
    ItemsMap.clear();
    CardItemsMap.clear();
    IdItemsMap.clear();
    RepeatedDefIds.clear();
    RepeatedIds.clear();
    std::unordered_set<std::string> seen;
    std::unordered_set<std::int32_t> seenIds;
    for (const auto& item : Items()) {
        if (!item) throw std::invalid_argument("The inventory holds a null item");
        auto defId = item->GetData<DefIdData>();
        const std::string key = defId ? defId->Id.ValueOr(std::string()) : std::string();
        // The insert fails from the second holder on: for definition ids a, b, a only a is
        // recorded as repeated.
        if (!seen.insert(key).second) RepeatedDefIds.insert(key);
        if (item->Datas && !item->Datas->empty())
            if (auto first = item->Id(); first && !seenIds.insert(first->Id).second)
                RepeatedIds.insert(first->Id);
        // Cards need no inventory id and stay out of ItemsMap and IdItemsMap, but the repeat
        // counts above have already included them.
        if (auto card = item->GetData<CardData>()) {
            CardItemsMap[card->ItemId.ValueOr(std::string())] = item;
            continue;
        }
        auto id = item->GetData<IdIntData>();
        // Throwing here leaves the lookups holding the items that came before this one.
        if (!defId || !id) throw std::invalid_argument("An inventory item has no definition id or no id");
        ItemsMap[key] = item;
        IdItemsMap[id->Id] = item;
    }
}

std::shared_ptr<Item> Inventory::AddWithIdAllocation(const CompositeData::DataList& datas) {
    if (!_Items) _Items = ItemList{};
    std::int32_t id = 0;
    if (!_Items->empty()) {
        const auto& last = _Items->back();
        auto lastId = last ? last->Id() : nullptr;
        if (!lastId) throw std::invalid_argument("The last inventory item has no id");
        // Only the last item is read, so the list must end with its highest id for the new one to
        // be unique: after 3, 7 comes 8.
        id = lastId->Id + 1;
    }
    auto item = std::make_shared<Item>();
    // The id goes in before the other components because FindById and the next allocation expect
    // it first.
    item->Add(std::make_shared<IdIntData>(id));
    item->AddDatas(datas);
    _Items->push_back(item);
    return item;
}

std::shared_ptr<Item> Inventory::FindById(std::int32_t id) const {
    // The lookup keeps the last item of an id, the walk the first: only an id no other item holds
    // is taken from it.
    if (!RepeatedIds.contains(id))
        if (auto it = IdItemsMap.find(id);
            it != IdItemsMap.end() && it->second && it->second->Datas && !it->second->Datas->empty())
            if (auto first = it->second->Id(); first && first->Id == id) return it->second;
    // The walk also reaches items appended since Init, which the map does not know.
    for (const auto& item : Items()) {
        if (!item || !item->Datas || item->Datas->empty()) continue;
        auto itemId = item->Id();
        if (itemId && itemId->Id == id) return item;
    }
    return nullptr;
}

std::shared_ptr<Item> Inventory::FirstCardOf(const std::string& itemId) const {
    const ItemList& items = Items();
    if (!cards_.built || cards_.stamp != ListStamp::Of(items)) {
        cards_.first.clear();
        // An existing key is left alone by try_emplace, so cards for A, B, A index A at place 0,
        // the first in list order.
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i])
                if (auto card = items[i]->GetData<CardData>(); card && card->ItemId.HasValue())
                    cards_.first.try_emplace(*card->ItemId, i);
        cards_.stamp = ListStamp::Of(items);
        cards_.built = true;
    }
    // A card that changed its item in place since is not in the index as it is now: what the index
    // does not confirm (an item without cards, mostly) is walked for.
    if (auto it = cards_.first.find(itemId); it != cards_.first.end())
        if (const auto& item = items[it->second])
            if (auto card = item->GetData<CardData>(); card && card->ItemId == itemId) return item;
    for (const auto& other : items) {
        if (!other) continue;
        auto card = other->GetData<CardData>();
        if (card && card->ItemId == itemId) return other;
    }
    return nullptr;
}

}  // namespace fox::shared::protocol
