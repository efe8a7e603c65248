#pragma once

#include <memory>

#include "match-network/protocol/items/EquipmentsInventoryData.h"
#include "match-network/protocol/items/ItemEquipmentData.h"
#include "match-network/protocol/items/SelectedEquipmentData.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/InventorySharedData.h"

namespace fox::battle::death {

// What the death panel shows of a unit's arsenal: its inventory, its equipment sets with the weapons
// of each, and the set it has selected.
class ArsenalDataGroup final : public matchnet::protocol::DataGroup {
    FOX_CLASS(ArsenalDataGroup, "GamePlay.Statistics.ArsenalDataGroup", matchnet::protocol::DataGroup)
public:
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    std::shared_ptr<matchnet::protocol::SelectedEquipmentData> SelectedEquipmentData;
    std::shared_ptr<
        matchnet::protocol::ItemEquipmentData<std::shared_ptr<matchnet::protocol::WeaponConstructData>>>
        WeaponEquipmentData;
    std::shared_ptr<shared::protocol::InventorySharedData> InventorySharedData;
    std::shared_ptr<matchnet::protocol::EquipmentsInventoryData> EquipmentsInventoryData;
    FOX_DATA_GROUP(ArsenalDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup),
                   FOX_GROUP_FIELD(CurrentClientData), FOX_GROUP_FIELD(SelectedEquipmentData),
                   FOX_GROUP_FIELD(WeaponEquipmentData), FOX_GROUP_FIELD(InventorySharedData),
                   FOX_GROUP_FIELD(EquipmentsInventoryData))
};

// Makes the group known to the data group getter.
void RegisterArsenalDataGroups();

}  // namespace fox::battle::death
