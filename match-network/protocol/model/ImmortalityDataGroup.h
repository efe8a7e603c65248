/*
 * Gathers a unit's id, its immortality component, its view and its driver and client components.
 */
#pragma once

#include <memory>

#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/ImmortalData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::matchnet::protocol {

class ImmortalityDataGroup : public DataGroup {
    FOX_CLASS(ImmortalityDataGroup, "ImmortalityDataGroup", DataGroup)
public:
    // Holds the whole DriverData component, not just a type value as the name might suggest.
    std::shared_ptr<shared::protocol::DriverData> DriverType;
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    // Shares its declared type with CurrentClientData below. The fill asks the unit by type, so
    // both get the same component, or both are null when the unit has none.
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentData;
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    std::shared_ptr<shared::protocol::ImmortalData> ImmortalData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    FOX_DATA_GROUP(ImmortalityDataGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(DriverType),
                   FOX_GROUP_FIELD(LocalData), FOX_GROUP_FIELD(CurrentData), FOX_GROUP_FIELD(ViewData),
                   FOX_GROUP_FIELD(ImmortalData), FOX_GROUP_FIELD(CurrentClientData))
};

}  // namespace fox::matchnet::protocol
