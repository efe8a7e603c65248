#pragma once

#include <functional>
#include <memory>

#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/common/units/data/UnitMovementCCDataGroup.h"
#include "engine/physics/CharacterController.h"

namespace fox::battle::movement {

// One way of moving a unit's character controller; the movement controller runs the first whose
// condition holds each frame and re-arms the others.
class BaseCCMovementProvider : public DataGroupController<UnitMovementCCDataGroup> {
    FOX_CLASS(BaseCCMovementProvider, "GamePlay.Movement.BaseCCMovementProvider",
              DataGroupController<UnitMovementCCDataGroup>)
public:
    virtual void Reset() {}
    virtual bool Condition() const = 0;

protected:
    using DataGroupController::DataGroupController;

    // The unit's controller when it may move: enabled, on an active object.
    engine::CharacterController* Controller() const;
};

}  // namespace fox::battle::movement
