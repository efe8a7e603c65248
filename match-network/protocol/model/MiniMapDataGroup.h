/*
 * Adds the current-client and view components to a DataGroup, giving one object from which both
 * can be read.
 */
#pragma once

#include <memory>

#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::matchnet::protocol {

class MiniMapDataGroup : public DataGroup {
    FOX_CLASS(MiniMapDataGroup, "Gameplay.Features.MiniMap.MiniMapDataGroup", DataGroup)
public:
    // The member is named CurrentData although its type is CurrentClientData; the field list below
    // uses the member's name.
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentData;
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    FOX_DATA_GROUP(MiniMapDataGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(CurrentData),
                   FOX_GROUP_FIELD(ViewData))
};

}  // namespace fox::matchnet::protocol
