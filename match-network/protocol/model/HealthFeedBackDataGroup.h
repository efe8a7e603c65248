/*
 * Collects a unit's health, its maximum-health map and its local, driver and client components. It
 * derives from rt::Object and not from DataGroup, so it has no IdData. DamageReceiverDataGroup has
 * all of these fields too, but the classes are unrelated and one cannot be passed for the other.
 */
#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/HealthData.h"
#include "shared-logic/data/IDataGroup.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/MaxHealthEquipmentMapData.h"

namespace fox::matchnet::protocol {

class HealthFeedBackDataGroup : public rt::Object, public shared::protocol::IDataGroup {
    FOX_CLASS(HealthFeedBackDataGroup, "GamePlay.FeedBack.HealthFeedBackDataGroup", rt::Object,
              shared::protocol::IDataGroup)
public:
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    std::shared_ptr<shared::protocol::DriverData> DriverData;
    std::shared_ptr<shared::protocol::HealthData> HealthData;
    // The same component type as in DamageReceiverDataGroup, so both groups filled from one unit
    // point at one map object.
    std::shared_ptr<shared::protocol::MaxHealthEquipmentMapData> MaxHealthMapData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    FOX_DATA_GROUP(HealthFeedBackDataGroup, FOX_GROUP_FIELD(LocalData), FOX_GROUP_FIELD(DriverData),
                   FOX_GROUP_FIELD(HealthData), FOX_GROUP_FIELD(MaxHealthMapData),
                   FOX_GROUP_FIELD(CurrentClientData))
};

}  // namespace fox::matchnet::protocol
