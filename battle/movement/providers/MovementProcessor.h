#pragma once

#include <functional>
#include <memory>

#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/common/units/data/UnitMovementDataGroup.h"

namespace fox::battle::movement {

// Moves a unit through its root rigid body instead of a character controller: velocity changes
// toward the input velocity, gravity while airborne, a stop on the ground. The movement service does
// not make it; it stays for units built on a body.
class MovementProcessor final : public DataGroupController<UnitMovementDataGroup> {
    FOX_CLASS(MovementProcessor, "GamePlay.Movement.MovementProcessor",
              DataGroupController<UnitMovementDataGroup>)
public:
    MovementProcessor(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                      std::shared_ptr<core::ILogger> logger, std::shared_ptr<MovementSettings> settings,
                      std::function<float(bool)> getEquipmentSpeed);

    void UpdateController() override;

private:
    std::shared_ptr<MovementSettings> _Settings;
    std::function<float(bool)> _GetEquipmentSpeed;
};

}  // namespace fox::battle::movement
