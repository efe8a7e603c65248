/*
 * Gathers the pieces of a unit's data that the weapon panel reads into one typed group.
 * WeaponSelectionUIGameContextService obtains it from the unit and decides by it whether the unit
 * is the player's, then passes it to the controller that builds the slots.
 */
#pragma once

#include <memory>

#include "match-network/protocol/items/ItemEquipmentData.h"
#include "match-network/protocol/items/SelectedEquipmentData.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/InventorySharedData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/StateData.h"

namespace fox::battle::aim {

// How the weapon selection panel and its item nodes see the local player's unit.
class WeaponSelectionUIGroup final : public matchnet::protocol::DataGroup {
    FOX_CLASS(WeaponSelectionUIGroup, "GamePlay.UI.WeaponSelectionUIGroup", matchnet::protocol::DataGroup)
public:
    // Each member here shares its type's name, so the types are written qualified: inside the
    // class the plain name means the member. A new member also needs its entry in the
    // FOX_DATA_GROUP list.
    std::shared_ptr<shared::protocol::InventorySharedData> InventorySharedData;
    // Must be present, like LocalData, before the panel's service adopts the unit.
    std::shared_ptr<shared::protocol::DriverData> DriverData;
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    std::shared_ptr<matchnet::protocol::SelectedEquipmentData> SelectedEquipmentData;
    std::shared_ptr<
        matchnet::protocol::ItemEquipmentData<std::shared_ptr<matchnet::protocol::WeaponConstructData>>>
        ItemEquipmentData;
    std::shared_ptr<shared::protocol::StateData> StateData;
    std::shared_ptr<shared::protocol::MoveData> MoveData;
    FOX_DATA_GROUP(WeaponSelectionUIGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup),
                   FOX_GROUP_FIELD(InventorySharedData), FOX_GROUP_FIELD(DriverData),
                   FOX_GROUP_FIELD(LocalData), FOX_GROUP_FIELD(SelectedEquipmentData),
                   FOX_GROUP_FIELD(ItemEquipmentData), FOX_GROUP_FIELD(StateData), FOX_GROUP_FIELD(MoveData))
};

}  // namespace fox::battle::aim
