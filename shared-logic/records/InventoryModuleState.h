#pragma once

#include <memory>

#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/Inventory.h"

namespace fox::shared {

// The player's inventory, as the inventory module keeps it in the profile.
class InventoryModuleState : public rt::Object {
    FOX_CLASS(InventoryModuleState, "CorvidLib.SharedLogic.Modules.InventoryModuleState", rt::Object)
public:
    std::shared_ptr<shared::protocol::Inventory> Inventory;
    FOX_RECORD(InventoryModuleState, FOX_KEY(0, Inventory))
};

}  // namespace fox::shared
