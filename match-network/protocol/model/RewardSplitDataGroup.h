/*
 * Extends DataGroup with unlock, definitions and level components, each shared with whoever else
 * holds it.
 */
#pragma once

#include <memory>

#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/LevelData.h"
#include "shared-logic/data/UnlockData.h"
#include "shared-logic/data/WrappedDefinitionsData.h"

namespace fox::matchnet::protocol {

class RewardSplitDataGroup : public DataGroup {
    FOX_CLASS(RewardSplitDataGroup, "Menu.Features.Reward.RewardSplitDataGroup", DataGroup)
public:
    std::shared_ptr<shared::protocol::UnlockData> UnlockData;
    std::shared_ptr<shared::protocol::WrappedDefinitionsData> WrappedDefinitionsData;
    // The member is spelled LeveData while its type is LevelData; the field list must repeat the
    // member's spelling exactly or it will not compile.
    std::shared_ptr<shared::protocol::LevelData> LeveData;
    FOX_DATA_GROUP(RewardSplitDataGroup, FOX_GROUP_BASE(DataGroup), FOX_GROUP_FIELD(UnlockData),
                   FOX_GROUP_FIELD(WrappedDefinitionsData), FOX_GROUP_FIELD(LeveData))
};

}  // namespace fox::matchnet::protocol
