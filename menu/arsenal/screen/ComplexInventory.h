/*
 * Carries two shared pointers as one value, set at construction and offered through read-only
 * getters. Neither is checked for null here.
 */
#pragma once

#include <memory>
#include <utility>

#include "shared-logic/data/Inventory.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"

namespace fox::menu {

// An inventory together with the max-health map of its equipment sets.
class ComplexInventory {
public:
    ComplexInventory(std::shared_ptr<shared::protocol::Inventory> inventory,
                     std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData> maxHealth)
        : inventory_(std::move(inventory)), maxHealth_(std::move(maxHealth)) {}

    // Returns a reference to the member, so a caller that outlives this object must copy the
    // pointer.
    const std::shared_ptr<shared::protocol::Inventory>& Inventory() const { return inventory_; }
    const std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData>& MaxHealthEquipmentMapData() const {
        return maxHealth_;
    }

private:
    std::shared_ptr<shared::protocol::Inventory> inventory_;
    std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData> maxHealth_;
};

}  // namespace fox::menu
