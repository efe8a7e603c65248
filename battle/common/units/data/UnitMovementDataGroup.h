/*
 * Collects the motion, shooting and ground records together with the unit's rigid body, for
 * movement driven by physics. It has no client record, unlike UnitMovementCCDataGroup.
 */
#pragma once

#include <memory>

#include "battle/common/units/data/RigidBodyData.h"
#include "runtime/Object.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/GroundData.h"
#include "shared-logic/data/IDataGroup.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/ShootData.h"

namespace fox::battle {

// What the rigid-body movement reads of a unit; it carries no id.
class UnitMovementDataGroup : public rt::Object, public shared::protocol::IDataGroup {
    FOX_CLASS(UnitMovementDataGroup, "GamePlay.Movement.UnitMovementDataGroup", rt::Object,
              shared::protocol::IDataGroup)
public:
    std::shared_ptr<shared::protocol::MoveData> MoveData;
    std::shared_ptr<shared::protocol::ShootData> ShootData;
    std::shared_ptr<shared::protocol::GroundData> GroundData;
    // The battle:: prefix is needed: the member takes the type's own name, and the bare name may
    // not mean both within one class.
    std::shared_ptr<battle::RigidBodyData> RigidBodyData;
    FOX_DATA_GROUP(UnitMovementDataGroup, FOX_GROUP_FIELD(MoveData), FOX_GROUP_FIELD(ShootData),
                   FOX_GROUP_FIELD(GroundData), FOX_GROUP_FIELD(RigidBodyData))
};

}  // namespace fox::battle
