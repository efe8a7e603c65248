/*
 * Gathers the state of a unit that can take damage: its id, health, view and the client components
 * tied to it. It holds pointers and no logic; DataGroupGetter walks the field table to fill them
 * when it makes the group. A component the unit gains later does not show up in a group made
 * before.
 */
#pragma once

#include <memory>

#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DamagePushData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/HealthData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::matchnet::protocol {

class DamageReceiverDataGroup : public DataGroup {
    FOX_CLASS(DamageReceiverDataGroup, "GamePlay.FeedBack.DamageReceiverDataGroup", DataGroup)
public:
    std::shared_ptr<shared::protocol::DriverData> DriverData;
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    std::shared_ptr<shared::protocol::HealthData> HealthData;
    // Looked up as MaxHealthEquipmentMapData; the shorter member name has no effect on that.
    std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData> MaxHealthMapData;
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    std::shared_ptr<shared::protocol::DamagePushData> DamagePushData;
    // Has the same declared type as CurrentClientData below, and the lookup goes by type: both
    // members point at one object, so a change made through one is seen through the other.
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    FOX_DATA_GROUP(DamageReceiverDataGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(DriverData),
                   FOX_GROUP_FIELD(LocalData), FOX_GROUP_FIELD(HealthData), FOX_GROUP_FIELD(MaxHealthMapData),
                   FOX_GROUP_FIELD(ViewData), FOX_GROUP_FIELD(DamagePushData), FOX_GROUP_FIELD(CurrentData),
                   FOX_GROUP_FIELD(CurrentClientData))
};

}  // namespace fox::matchnet::protocol
