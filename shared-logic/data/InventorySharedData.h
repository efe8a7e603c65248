/*
 * Attaches an inventory to a unit as one of its components, sharing ownership of it through the
 * pointer.
 */
#pragma once

#include <memory>
#include <utility>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/Inventory.h"

namespace fox::shared::protocol {

// A unit's inventory.
class InventorySharedData : public rt::Object, public IData {
    FOX_CLASS(InventorySharedData, "CommonProtocol.Data.InventorySharedData", rt::Object, IData)
public:
    // Only for decoding, which then sets the inventory.
    InventorySharedData() = default;
    // The pointer is stored as given, null included.
    explicit InventorySharedData(std::shared_ptr<shared::protocol::Inventory> inventory)
        : Inventory(std::move(inventory)) {}

    // The member has the same name as its type, so the type is written with its namespace to keep
    // the two apart.
    std::shared_ptr<shared::protocol::Inventory> Inventory;
    FOX_RECORD(InventorySharedData, FOX_KEY(0, Inventory))
};

}  // namespace fox::shared::protocol
