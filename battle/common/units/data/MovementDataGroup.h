/*
 * Gathers fifteen of a unit's records behind one object, so a movement controller needs a single
 * group instead of many separate records. The class adds no logic: it declares one shared pointer
 * per record, then names the same pointers in FOX_DATA_GROUP. Because the pointers are shared, a
 * change made to a record through the group is seen by every other holder of that record, and a
 * copy of the group would still point at the same records.
 */
#pragma once

#include <memory>

#include "battle/common/units/data/RigidBodyData.h"
#include "match-network/protocol/model/AnimatorsData.h"
#include "match-network/protocol/model/CharacterControllerData.h"
#include "match-network/protocol/model/DataGroup.h"
#include "shared-logic/data/BotData.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DeathData.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/GroundData.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/LookRotationData.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/NavigationData.h"
#include "shared-logic/data/ShootData.h"
#include "shared-logic/data/StateData.h"
#include "shared-logic/data/ViewData.h"

namespace fox::battle {

// What the movement controllers read of a unit.
class MovementDataGroup : public matchnet::protocol::DataGroup {
    FOX_CLASS(MovementDataGroup, "GamePlay.Movement.MovementDataGroup", matchnet::protocol::DataGroup)
public:
    // The member has the same name as its type, so the type is written with its namespace: inside
    // the class the bare name means the member.
    std::shared_ptr<shared::protocol::DriverData> DriverData;
    std::shared_ptr<shared::protocol::GroundData> GroundData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    std::shared_ptr<shared::protocol::MoveData> MoveData;
    std::shared_ptr<shared::protocol::ViewData> ViewData;
    std::shared_ptr<shared::protocol::LocalData> LocalData;
    std::shared_ptr<shared::protocol::DeathData> DeathData;
    std::shared_ptr<shared::protocol::NavigationData> NavigationData;
    std::shared_ptr<shared::protocol::LookRotationData> LookRotationData;
    std::shared_ptr<shared::protocol::BotData> BotData;
    std::shared_ptr<shared::protocol::ShootData> ShootData;
    std::shared_ptr<matchnet::protocol::AnimatorsData> AnimatorsData;
    // Spelled with a small b here but RigidBodyData in UnitMovementDataGroup; both members hold
    // the same record type.
    std::shared_ptr<battle::RigidBodyData> RigidbodyData;
    std::shared_ptr<matchnet::protocol::CharacterControllerData> CharacterControllerData;
    std::shared_ptr<shared::protocol::StateData> StateData;
    // Names the base group first and then each pointer declared above; a pointer added to the
    // class belongs in this list too.
    FOX_DATA_GROUP(MovementDataGroup, FOX_GROUP_BASE(matchnet::protocol::DataGroup),
                   FOX_GROUP_FIELD(DriverData), FOX_GROUP_FIELD(GroundData),
                   FOX_GROUP_FIELD(CurrentClientData), FOX_GROUP_FIELD(MoveData), FOX_GROUP_FIELD(ViewData),
                   FOX_GROUP_FIELD(LocalData), FOX_GROUP_FIELD(DeathData), FOX_GROUP_FIELD(NavigationData),
                   FOX_GROUP_FIELD(LookRotationData), FOX_GROUP_FIELD(BotData), FOX_GROUP_FIELD(ShootData),
                   FOX_GROUP_FIELD(AnimatorsData), FOX_GROUP_FIELD(RigidbodyData),
                   FOX_GROUP_FIELD(CharacterControllerData), FOX_GROUP_FIELD(StateData))
};

}  // namespace fox::battle
