/*
 * Ties a unit's id, which comes from the DataGroup base, to its avatar component.
 */
#pragma once

#include <memory>

#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/AvatarData.h"

namespace fox::matchnet::protocol {

class AvatarDataGroup : public DataGroup {
    FOX_CLASS(AvatarDataGroup, "GamePlay.Statistics.AvatarDataGroup", DataGroup)
public:
    // Filled by its declared type, so the member's spelling plays no part in the lookup.
    std::shared_ptr<shared::protocol::AvatarData> AvataData;
    FOX_DATA_GROUP(AvatarDataGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(AvataData))
};

}  // namespace fox::matchnet::protocol
