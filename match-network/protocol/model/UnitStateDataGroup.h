/*
 * Gathers three shared records of one unit, the driver, local and current-client ones, into a
 * single group. It holds shared pointers, so a change made to a record through another holder
 * shows here at once.
 */
#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/IDataGroup.h"
#include "shared-logic/data/LocalData.h"

namespace fox::matchnet::protocol {

class UnitStateDataGroup : public rt::Object, public shared::protocol::IDataGroup {
    FOX_CLASS(UnitStateDataGroup, "GamePlay.GameState.UnitStateDataGroup", rt::Object,
              shared::protocol::IDataGroup)
public:
    // Each member bears the name of its type and hides it within the class, which is why the types
    // are written with their namespace.
    std::shared_ptr<shared::protocol::DriverData> DriverData;
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    FOX_DATA_GROUP(UnitStateDataGroup, FOX_GROUP_FIELD(DriverData), FOX_GROUP_FIELD(LocalData),
                   FOX_GROUP_FIELD(CurrentClientData))
};

}  // namespace fox::matchnet::protocol
