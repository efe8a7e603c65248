#pragma once

#include <memory>

#include "runtime/Object.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/IDataGroup.h"
#include "shared-logic/data/LocalData.h"

namespace fox::protocol {

class UnitStateDataGroup : public rt::Object, public IDataGroup {
    FOX_CLASS(UnitStateDataGroup, "GamePlay.GameState.UnitStateDataGroup", rt::Object, IDataGroup)
public:
    std::shared_ptr<protocol::DriverData> DriverData;
    std::shared_ptr<protocol::LocalData> LocalData;
    std::shared_ptr<protocol::CurrentClientData> CurrentClientData;
    FOX_DATA_GROUP(UnitStateDataGroup, FOX_GROUP_FIELD(DriverData), FOX_GROUP_FIELD(LocalData),
                   FOX_GROUP_FIELD(CurrentClientData))
};

}  // namespace fox::protocol
