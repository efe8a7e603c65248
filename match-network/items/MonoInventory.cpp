/*
 * Moves shared item pointers between scene lists by appending to one and erasing from the other,
 * matching entries by pointer, not by content.
 */
#include "match-network/items/MonoInventory.h"

#include <algorithm>

namespace fox::matchnet {

void MonoInventory::AddItems(const std::vector<ItemPtr>& items, MonoInventory& target) {
    for (const auto& item : items) AddItem(item, target);
}

bool MonoInventory::RemoveItem(const ItemPtr& item, MonoInventory& target) {
    auto it = std::find(target._Items.begin(), target._Items.end(), item);
    if (it == target._Items.end()) return false;
    target._Items.erase(it);
    return true;
}

void MonoInventory::TransitItem(const ItemPtr& item, MonoInventory& from, MonoInventory& to) {
    if (RemoveItem(item, from)) AddItem(item, to);
}

void MonoInventory::TransitItems(MonoInventory& from, MonoInventory& to) {
    // Appending a list to itself would grow the vector while it is being iterated, and the clear
    // would then empty it.
    if (&from == &to) return;
    AddItems(from._Items, to);
    from._Items.clear();
}

}  // namespace fox::matchnet

FOX_TYPE(fox::matchnet::MonoInventory)
