/*
 * Bundles the view, client, shooting and weapon equipment records of one unit for the camera
 * shake. It holds shared pointers only, each null until something fills it, and names them all in
 * FOX_DATA_GROUP.
 */
#pragma once

#include <memory>

#include "match-network/protocol/items/ItemEquipmentData.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/ShootData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::battle {

// What the camera shake reads of a unit. The weapon's equipment record joins it with the weapon
// equipment data.
class ShakeDataGroup : public matchnet::protocol::DataGroup {
    FOX_CLASS(ShakeDataGroup, "GamePlay.Cameras.ShakeDataGroup", matchnet::protocol::DataGroup)
public:
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    // Holds the record type that the movement groups keep under the name CurrentClientData; only
    // the member name differs.
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentData;
    std::shared_ptr<shared::protocol::ShootData> ShootData;
    // The same type as WeaponItemEquipmentData in UnitConstructionDataGroups.h, spelled out since
    // this header does not include that one.
    std::shared_ptr<
        matchnet::protocol::ItemEquipmentData<std::shared_ptr<matchnet::protocol::WeaponConstructData>>>
        ItemEquipmentData;
    FOX_DATA_GROUP(ShakeDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup), FOX_GROUP_FIELD(ViewData),
                   FOX_GROUP_FIELD(CurrentData), FOX_GROUP_FIELD(ShootData),
                   FOX_GROUP_FIELD(ItemEquipmentData))
};

}  // namespace fox::battle
