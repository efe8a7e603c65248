/*
 * Joins a unit's id with its inventory and selected equipment, next to its local and driver
 * components. It keeps pointers, not copies, so what is read through it follows the components
 * themselves.
 */
#pragma once

#include <memory>

#include "match-network/protocol/items/SelectedEquipmentData.h"
#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/InventorySharedData.h"
#include "shared-logic/data/LocalData.h"

namespace fox::matchnet::protocol {

// A view for showing a unit's equipment.
class EquipmentDisplayDataGroup : public DataGroup {
    FOX_CLASS(EquipmentDisplayDataGroup, "GamePlay.Weapons.EquipmentDisplayDataGroup", DataGroup)
public:
    std::shared_ptr<shared::protocol::InventorySharedData> InventorySharedData;
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    std::shared_ptr<shared::protocol::DriverData> DriverData;
    // Not the SelectedEquipmentSharedData of ClientContextDataGroup: the lookup takes exactly the
    // declared type, so a unit that has just the shared one leaves this null.
    std::shared_ptr<matchnet::protocol::SelectedEquipmentData> SelectedEquipmentData;
    FOX_DATA_GROUP(EquipmentDisplayDataGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(InventorySharedData),
                   FOX_GROUP_FIELD(LocalData), FOX_GROUP_FIELD(DriverData),
                   FOX_GROUP_FIELD(SelectedEquipmentData))
};

}  // namespace fox::matchnet::protocol
