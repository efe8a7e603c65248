/*
 * Joins an equipment set's id with its equipment and default-selected components, and compares by
 * value where a plain DataGroup compares by reference.
 */
#pragma once

#include <memory>

#include "match-network/protocol/model/ValueDataGroup.h"
#include "shared-logic/data/DefaultSelectedData.h"
#include "shared-logic/data/EquipmentData.h"

namespace fox::matchnet::protocol {

// An equipment set of the inventory, equal to another by its id.
class EquipmentItemDataGroup : public ValueDataGroup<EquipmentItemDataGroup, 0> {
    // Names DataGroup as the run-time parent although the C++ base is ValueDataGroup, so the
    // run-time type chain goes straight from this class to DataGroup.
    FOX_CLASS(EquipmentItemDataGroup, "CommonProtocol.Data.EquipmentItemDataGroup", DataGroup)
public:
    std::shared_ptr<shared::protocol::EquipmentData> EquipmentData;
    std::shared_ptr<shared::protocol::DefaultSelectedData> DefaultSelectedData;
    FOX_DATA_GROUP(EquipmentItemDataGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(EquipmentData),
                   FOX_GROUP_FIELD(DefaultSelectedData))
};

}  // namespace fox::matchnet::protocol
