/*
 * Bundles the five records the animation controller reads for one unit, held by shared pointer so
 * they can be shared with other holders.
 */
#pragma once

#include <memory>

#include "match-network/protocol/model/AnimatorsData.h"
#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/IdIntData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::battle {

// What the animation controller reads of a unit.
class AnimatorDataGroup : public matchnet::protocol::DataGroup {
    FOX_CLASS(AnimatorDataGroup, "GamePlay.Animations.AnimatorDataGroup", matchnet::protocol::DataGroup)
public:
    // Each pointer starts out empty until the group is filled.
    std::shared_ptr<shared::protocol::IdIntData> IdData;
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    std::shared_ptr<matchnet::protocol::AnimatorsData> AnimatorsData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    // Repeats the fields for the data group machinery, together with the base group. A field added
    // above must be listed here too, or the macro does not know of it.
    FOX_DATA_GROUP(AnimatorDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup), FOX_GROUP_FIELD(IdData),
                   FOX_GROUP_FIELD(ViewData), FOX_GROUP_FIELD(AnimatorsData),
                   FOX_GROUP_FIELD(CurrentClientData), FOX_GROUP_FIELD(LocalData))
};

}  // namespace fox::battle
