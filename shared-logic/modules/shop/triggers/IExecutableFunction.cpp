#include "shared-logic/modules/shop/triggers/IExecutableFunction.h"

#include "shared-logic/modules/inventory/InventoryItems.h"

namespace fox::shared {

std::shared_ptr<protocol::Item> IExecutableFunction::FindItem(const std::string& id) const {
    if (!_Inventory) return nullptr;
    for (const auto& item : _Inventory->Items())
        if (item && inventory::DefIdOf(*item) == id) return item;
    return nullptr;
}

}  // namespace fox::shared
