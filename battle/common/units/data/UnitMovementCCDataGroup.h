/*
 * Collects the motion, shooting, ground, controller and client records for movement by character
 * controller. Motion, shooting and ground are also in UnitMovementDataGroup, its rigid-body
 * counterpart, which has the body in place of the controller. It derives from rt::Object and
 * IDataGroup directly, so its field list names no base group.
 */
#pragma once

#include <memory>

#include "match-network/protocol/model/CharacterControllerData.h"
#include "runtime/Object.h"
#include "shared-logic/data/CurrentClientData.h"
#include "shared-logic/data/DataGroupFields.h"
#include "shared-logic/data/GroundData.h"
#include "shared-logic/data/IDataGroup.h"
#include "shared-logic/data/MoveData.h"
#include "shared-logic/data/ShootData.h"

namespace fox::battle {

// What the character-controller movement providers read of a unit; it carries no id.
class UnitMovementCCDataGroup : public rt::Object, public shared::protocol::IDataGroup {
    FOX_CLASS(UnitMovementCCDataGroup, "GamePlay.Movement.UnitMovementCCDataGroup", rt::Object,
              shared::protocol::IDataGroup)
public:
    std::shared_ptr<shared::protocol::MoveData> MoveData;
    std::shared_ptr<shared::protocol::ShootData> ShootData;
    std::shared_ptr<shared::protocol::GroundData> GroundData;
    // A filled pointer does not promise a live controller: go through CharacterControllerOf and
    // handle null.
    std::shared_ptr<matchnet::protocol::CharacterControllerData> CharacterControllerData;
    std::shared_ptr<shared::protocol::CurrentClientData> CurrentClientData;
    FOX_DATA_GROUP(UnitMovementCCDataGroup, FOX_GROUP_FIELD(MoveData), FOX_GROUP_FIELD(ShootData),
                   FOX_GROUP_FIELD(GroundData), FOX_GROUP_FIELD(CharacterControllerData),
                   FOX_GROUP_FIELD(CurrentClientData))
};

}  // namespace fox::battle
