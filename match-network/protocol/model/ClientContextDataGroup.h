/*
 * Binds the id from DataGroup to three components, two of them from this protocol layer and the
 * inventory from shared logic. DataGroupGetter sets each pointer on its own, so one can be null
 * while the others are set.
 */
#pragma once

#include <memory>

#include "match-network/protocol/items/PreviewedBodyPartData.h"
#include "match-network/protocol/items/SelectedEquipmentSharedData.h"
#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/InventorySharedData.h"

namespace fox::matchnet::protocol {

// A player's client data: the selected set, the inventory and the item previewed on the character.
class ClientContextDataGroup : public DataGroup {
    FOX_CLASS(ClientContextDataGroup, "GamePlay.Items.ClientContextDataGroup", DataGroup)
public:
    // The type is qualified because the member takes the same name, and C++ does not let a name
    // change its meaning inside a class.
    std::shared_ptr<matchnet::protocol::SelectedEquipmentSharedData> SelectedEquipmentSharedData;
    std::shared_ptr<shared::protocol::InventorySharedData> InventorySharedData;
    std::shared_ptr<matchnet::protocol::PreviewedBodyPartData> PreviewedBodyPartData;
    FOX_DATA_GROUP(ClientContextDataGroup, FOX_GROUP_BASE(DataGroup),
                   FOX_GROUP_FIELD(SelectedEquipmentSharedData), FOX_GROUP_FIELD(InventorySharedData),
                   FOX_GROUP_FIELD(PreviewedBodyPartData))
};

}  // namespace fox::matchnet::protocol
