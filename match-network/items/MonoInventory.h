#pragma once

#include <memory>
#include <vector>

#include "engine/scene/MonoBehaviour.h"
#include "shared-logic/data/Item.h"

namespace fox::matchnet {

// A scene object's list of inventory items. The operations take the target inventory last.
class MonoInventory final : public engine::MonoBehaviour {
    FOX_CLASS(MonoInventory, "MonoInventory.Inventory", engine::MonoBehaviour)
public:
    using ItemPtr = std::shared_ptr<shared::protocol::Item>;

    // Made on the first read.
    std::vector<ItemPtr>& Items() { return _Items; }

    static void AddItem(const ItemPtr& item, MonoInventory& target) { target._Items.push_back(item); }
    static void AddItems(const std::vector<ItemPtr>& items, MonoInventory& target);
    // Removes the first entry of that item; false when there is none.
    static bool RemoveItem(const ItemPtr& item, MonoInventory& target);
    // Adds to `to` only what was removed from `from`.
    static void TransitItem(const ItemPtr& item, MonoInventory& from, MonoInventory& to);
    // Appends all of `from` to `to`, then empties `from`.
    static void TransitItems(MonoInventory& from, MonoInventory& to);
    static void ClearItems(MonoInventory& target) { target._Items.clear(); }

private:
    std::vector<ItemPtr> _Items;
};

}  // namespace fox::matchnet
