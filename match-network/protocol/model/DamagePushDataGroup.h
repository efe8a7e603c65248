/*
 * Brings a unit's id, its damage push component and its view together in one object. A pointer is
 * null when the unit had no such component at the time of the fill.
 */
#pragma once

#include <memory>

#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/DamagePushData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::matchnet::protocol {

class DamagePushDataGroup : public DataGroup {
    FOX_CLASS(DamagePushDataGroup, "GamePlay.FeedBack.DamagePushDataGroup", DataGroup)
public:
    std::shared_ptr<shared::protocol::DamagePushData> DamagePushData;
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    FOX_DATA_GROUP(DamagePushDataGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(DamagePushData),
                   FOX_GROUP_FIELD(ViewData))
};

}  // namespace fox::matchnet::protocol
