/*
 * Gathers the data objects of one unit into a single typed view, so consumable code reads the unit
 * through named pointers. The FOX_DATA_GROUP list ties the members to the group, and the two
 * predicates answer from those members alone, with no state of their own. A default-made group
 * holds null in its pointers, so code that reads a member has to allow for null, as both
 * predicates do.
 */
#pragma once

#include <memory>

#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "battle/common/units/data/UnitRecords.h"
#include "match-network/protocol/items/EquipmentsInventoryData.h"
#include "match-network/protocol/items/ItemEquipmentData.h"
#include "match-network/protocol/items/SelectedEquipmentData.h"
#include "match-network/protocol/model/DataGroup.h"
#include "runtime/Object.h"
#include "shared-logic/data/BotData.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/HealData.h"
#include "shared-logic/data/HealthData.h"
#include "shared-logic/data/InventorySharedData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/PersonData.h"
#include "shared-logic/data/StateData.h"
#include "shared-logic/data/TeamData.h"
#include "shared-logic/data/ViewData.h"

// How consumable code sees a unit (IdData is the unit's id).
namespace fox::battle::consumables {

// Holds shared pointers, not copies: a write through a member is seen by every other holder of the
// same object, and the group keeps each object alive as long as it points to it.
class ConsumableDataGroup final : public matchnet::protocol::DataGroup {
    FOX_CLASS(ConsumableDataGroup, "GamePlay.Consumables.ConsumableDataGroup", matchnet::protocol::DataGroup)
public:
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    std::shared_ptr<shared::protocol::DriverData> DriverData;
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    std::shared_ptr<shared::protocol::TeamData> TeamData;
    std::shared_ptr<shared::protocol::DeathData> DeathData;
    std::shared_ptr<shared::protocol::HealData> HealData;
    std::shared_ptr<shared::protocol::HealthData> HealthData;
    // The member name is shorter than its type's name, and the field list below goes by the member
    // name.
    std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData> MaxHealthMapData;
    std::shared_ptr<shared::protocol::MoveData> MoveData;
    std::shared_ptr<shared::protocol::StateData> StateData;
    std::shared_ptr<shared::protocol::InventorySharedData> InventorySharedData;
    std::shared_ptr<matchnet::protocol::EquipmentsInventoryData> EquipmentsInventoryData;
    // The weapon equipment (the grenade in hand is one of its items).
    std::shared_ptr<WeaponItemEquipmentData> ItemEquipmentData;
    std::shared_ptr<matchnet::protocol::SelectedEquipmentData> SelectedEquipmentData;
    std::shared_ptr<shared::protocol::PersonData> PersonData;
    std::shared_ptr<shared::protocol::BotData> BotData;
    // The type stays qualified because the member has the same name. Inside the class, plain
    // BotItems would name the member, so dropping the battle:: prefix would make the declaration
    // clash with itself.
    std::shared_ptr<battle::BotItems> BotItems;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    // Each data member above has one entry here. A new member needs its own FOX_GROUP_FIELD as
    // well, since declaring it alone does not put it in the group's list.
    FOX_DATA_GROUP(ConsumableDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup),
                   FOX_GROUP_FIELD(LocalData), FOX_GROUP_FIELD(DriverData), FOX_GROUP_FIELD(ViewData),
                   FOX_GROUP_FIELD(TeamData), FOX_GROUP_FIELD(DeathData), FOX_GROUP_FIELD(HealData),
                   FOX_GROUP_FIELD(HealthData), FOX_GROUP_FIELD(MaxHealthMapData), FOX_GROUP_FIELD(MoveData),
                   FOX_GROUP_FIELD(StateData), FOX_GROUP_FIELD(InventorySharedData),
                   FOX_GROUP_FIELD(EquipmentsInventoryData), FOX_GROUP_FIELD(ItemEquipmentData),
                   FOX_GROUP_FIELD(SelectedEquipmentData), FOX_GROUP_FIELD(PersonData),
                   FOX_GROUP_FIELD(BotData), FOX_GROUP_FIELD(BotItems), FOX_GROUP_FIELD(CurrentClientData))

    bool IsLocalPlayer() const { return CurrentClientData && CurrentClientData->IsCurrent(); }
    // The order of the tests matters: IsLocal() is called only once LocalData is non-null and
    // _IsLocal holds. This reads other data than IsLocalPlayer, so neither answer can stand in for
    // the other.
    bool IsSimulatedHere() const { return LocalData && LocalData->_IsLocal && LocalData->IsLocal(); }
};

// Registers the groups above with the data-group getter (once is enough; again changes nothing).
void RegisterConsumableDataGroups();

}  // namespace fox::battle::consumables
