/*
 * Groups the inventory component with whatever DataGroup already holds, so that code can take both
 * as one typed object.
 */
#pragma once

#include <memory>

#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/InventorySharedData.h"

namespace fox::matchnet::protocol {

class InventoryDataGroup : public DataGroup {
    FOX_CLASS(InventoryDataGroup, "FG.Analytics.InventoryDataGroup", DataGroup)
public:
    // Starts null; the member has its type's name, hence the qualified type.
    std::shared_ptr<shared::protocol::InventorySharedData> InventorySharedData;
    FOX_DATA_GROUP(InventoryDataGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(InventorySharedData))
};

}  // namespace fox::matchnet::protocol
