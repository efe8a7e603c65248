/*
 * Puts a view component and a camera-target component side by side on top of DataGroup.
 */
#pragma once

#include <memory>

#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/TpsCameraTargetData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::matchnet::protocol {

class TpsCameraTargetDataGroup : public DataGroup {
    FOX_CLASS(TpsCameraTargetDataGroup, "GamePlay.Cameras.TpsCameraTargetDataGroup", DataGroup)
public:
    // RagdollDataGroup and MiniMapDataGroup also have a ViewData member, but each class declares
    // its own; it does not come from DataGroup.
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    std::shared_ptr<shared::protocol::TpsCameraTargetData> TpsCameraTargetData;
    FOX_DATA_GROUP(TpsCameraTargetDataGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(ViewData),
                   FOX_GROUP_FIELD(TpsCameraTargetData))
};

}  // namespace fox::matchnet::protocol
