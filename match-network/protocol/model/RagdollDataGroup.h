/*
 * Adds a single view component to DataGroup.
 */
#pragma once

#include <memory>

#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/ViewData.h"

namespace fox::matchnet::protocol {

class RagdollDataGroup : public DataGroup {
    FOX_CLASS(RagdollDataGroup, "GamePlay.Weapons.RagdollDataGroup", DataGroup)
public:
    // Shared ownership: the group keeps the view component alive for as long as it points to it.
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    FOX_DATA_GROUP(RagdollDataGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(ViewData))
};

}  // namespace fox::matchnet::protocol
