/*
 * Collects the seven records that the movement animator controller works from: motion, ground,
 * view, look rotation, client, state and the animators themselves. Each of them also appears in
 * MovementDataGroup, so a unit's two groups can point at the same records and see each other's
 * changes.
 */
#pragma once

#include <memory>

#include "match-network/protocol/model/AnimatorsData.h"
#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/GroundData.h"
#include "shared-logic/data/LookRotationData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/StateData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::battle {

// What the movement animator controller reads of a unit.
class UnitMovementAnimatorDataGroup : public matchnet::protocol::DataGroup {
    FOX_CLASS(UnitMovementAnimatorDataGroup, "GamePlay.Animations.UnitMovementAnimatorDataGroup",
              matchnet::protocol::DataGroup)
public:
    std::shared_ptr<shared::protocol::MoveData> MoveData;
    std::shared_ptr<shared::protocol::GroundData> GroundData;
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    // Entries keep their engine animator inside an AnimatorHandle. Read it through AnimatorOf and
    // expect null, since the component may be gone while the record lives on.
    std::shared_ptr<matchnet::protocol::AnimatorsData> AnimatorsData;
    std::shared_ptr<shared::protocol::LookRotationData> LookRotationData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    std::shared_ptr<shared::protocol::StateData> StateData;
    FOX_DATA_GROUP(UnitMovementAnimatorDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup),
                   FOX_GROUP_FIELD(MoveData), FOX_GROUP_FIELD(GroundData), FOX_GROUP_FIELD(ViewData),
                   FOX_GROUP_FIELD(AnimatorsData), FOX_GROUP_FIELD(LookRotationData),
                   FOX_GROUP_FIELD(CurrentClientData), FOX_GROUP_FIELD(StateData))
};

}  // namespace fox::battle
