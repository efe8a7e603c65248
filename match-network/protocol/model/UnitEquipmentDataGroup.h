/*
 * Collects eleven components on top of DataGroup, some from the shared data and some from the
 * match's own item types, so that equipment code can work from one object. Eight of them are plain
 * fields and three are marked as allowed to be null, so readers have to treat the two kinds
 * differently.
 */
#pragma once

#include <memory>

#include "match-network/protocol/items/EquipmentsInventoryData.h"
#include "match-network/protocol/items/ItemEquipmentData.h"
#include "match-network/protocol/items/SelectedEquipmentData.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/InventorySharedData.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"
#include "shared-logic/data/PersonData.h"
#include "shared-logic/data/StateData.h"
#include "shared-logic/data/SwitchGunData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::matchnet::protocol {

// What the equipment controllers read of a unit: its inventory, sets, selected set and equipped weapons,
// whether it is the local player's, its health per set, its weapon switch and its action machine; its
// person type, views and death for the weapon views.
class UnitEquipmentDataGroup : public DataGroup {
    FOX_CLASS(UnitEquipmentDataGroup, "GamePlay.Weapons.UnitEquipmentDataGroup", DataGroup)
public:
    std::shared_ptr<shared::protocol::InventorySharedData> InventorySharedData;
    // The full qualification is needed even inside this namespace: the member takes the type's
    // name, and an unqualified use would change its meaning within the class.
    std::shared_ptr<matchnet::protocol::EquipmentsInventoryData> EquipmentsInventoryData;
    std::shared_ptr<matchnet::protocol::SelectedEquipmentData> SelectedEquipmentData;
    // Instantiated with a shared pointer to WeaponConstructData, which can stay unqualified
    // because no member here has that name.
    std::shared_ptr<matchnet::protocol::ItemEquipmentData<std::shared_ptr<WeaponConstructData>>>
        ItemEquipmentData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    // Shorter than its type's name, MaxHealthEquipmentMapData; the field list uses the short form.
    std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData> MaxHealthMapData;
    std::shared_ptr<shared::protocol::SwitchGunData> SwitchGunData;
    std::shared_ptr<shared::protocol::StateData> StateData;
    std::shared_ptr<shared::protocol::PersonData> PersonData;
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    std::shared_ptr<shared::protocol::DeathData> DeathData;
    // PersonData, ViewData and DeathData carry CanBeNull, so test them before use; a unit lacking
    // them can still form this group.
    FOX_DATA_GROUP(UnitEquipmentDataGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(InventorySharedData),
                   FOX_GROUP_FIELD(EquipmentsInventoryData), FOX_GROUP_FIELD(SelectedEquipmentData),
                   FOX_GROUP_FIELD(ItemEquipmentData), FOX_GROUP_FIELD(CurrentClientData),
                   FOX_GROUP_FIELD(MaxHealthMapData), FOX_GROUP_FIELD(SwitchGunData),
                   FOX_GROUP_FIELD(StateData), FOX_GROUP_FIELD(PersonData, CanBeNull),
                   FOX_GROUP_FIELD(ViewData, CanBeNull), FOX_GROUP_FIELD(DeathData, CanBeNull))
};

}  // namespace fox::matchnet::protocol
