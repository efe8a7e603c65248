/*
 * Looks items up by definition id for the condition functions, fetching the inventory anew on each
 * call.
 */
#include "shared-logic/modules/shop/triggers/IExecutableFunction.h"

#include "shared-logic/modules/inventory/InventoryItems.h"

namespace fox::shared {

std::shared_ptr<shared::protocol::Item> IExecutableFunction::FindItem(const std::string& id) const {
    // Calling an empty std::function would throw, so an unset source counts as no inventory.
    const std::shared_ptr<shared::protocol::Inventory> inventory = _Inventory ? _Inventory() : nullptr;
    if (!inventory) return nullptr;
    return inventory::FirstWithDefId(*inventory, id);
}

}  // namespace fox::shared
