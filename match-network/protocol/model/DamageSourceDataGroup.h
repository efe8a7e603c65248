/*
 * Gathers a unit's id, its damage source component, its view and its client component. The members
 * are shared pointers, so a held group keeps those components alive and shows changes made in them
 * after the fill.
 */
#pragma once

#include <memory>

#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DamageSourceData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::matchnet::protocol {

class DamageSourceDataGroup : public DataGroup {
    FOX_CLASS(DamageSourceDataGroup, "GamePlay.FeedBack.DamageSourceDataGroup", DataGroup)
public:
    std::shared_ptr<shared::protocol::DamageSourceData> DamageSourceData;
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    FOX_DATA_GROUP(DamageSourceDataGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(DamageSourceData),
                   FOX_GROUP_FIELD(ViewData), FOX_GROUP_FIELD(CurrentClientData))
};

}  // namespace fox::matchnet::protocol
