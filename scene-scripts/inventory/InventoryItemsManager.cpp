/*
 * Keeps two static stores, filled on demand: the list of templates from the resource folder and a
 * map of ids already found. GetItem tries the map, then scans the list, which loads itself if
 * needed.
 */
#include "scene-scripts/inventory/InventoryItemsManager.h"

#include <stdexcept>

#include "engine/resources/Resources.h"
#include "runtime/Format.h"

namespace fox::scenescripts {

std::optional<std::vector<engine::Ref<InventoryItemTemplate>>> InventoryItemsManager::_Items;
std::optional<std::map<std::int32_t, engine::Ref<InventoryItemTemplate>>> InventoryItemsManager::_ItemsCache;

// The reference points into the static store, so it must not be held across Reset, and its
// elements not across RefreshItems.
const std::vector<engine::Ref<InventoryItemTemplate>>& InventoryItemsManager::Items() {
    if (!_Items) RefreshItems();
    return *_Items;
}

void InventoryItemsManager::RefreshItems() {
    // Built aside and moved in at the end, so a load that throws leaves the old list in place.
    std::vector<engine::Ref<InventoryItemTemplate>> items;
    for (InventoryItemTemplate* item : engine::Resources::LoadAll<InventoryItemTemplate>(kFolder))
        items.emplace_back(item);
    _Items = std::move(items);
}

std::vector<std::string> InventoryItemsManager::GetItemNames() {
    std::vector<std::string> names;
    for (const auto& item : Items())
        if (item) names.push_back(item->Name);
    return names;
}

const InventoryItemTemplate* InventoryItemsManager::GetItem(std::int32_t id) {
    if (!_ItemsCache) _ItemsCache.emplace();
    // An entry whose reference has become empty counts as a miss, and the scan below replaces it.
    if (const auto found = _ItemsCache->find(id); found != _ItemsCache->end() && found->second)
        return found->second.get();
    for (const auto& item : Items())
        if (item && item->ID() == id) {
            (*_ItemsCache)[id] = item;
            return item.get();
        }
    throw std::out_of_range(rt::Format("Sequence contains no matching element: no item template {0}", id));
}

void InventoryItemsManager::Reset() {
    _Items.reset();
    _ItemsCache.reset();
}

}  // namespace fox::scenescripts
