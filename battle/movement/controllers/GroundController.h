#pragma once

#include <memory>

#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/common/units/data/MovementDataGroup.h"

namespace fox::battle::movement {

// Whether a unit stands on something: a small sphere at its feet against the ground layers, checked
// at intervals on the fixed step; between checks the flag keeps its value.
class GroundController final : public DataGroupController<MovementDataGroup> {
    FOX_CLASS(GroundController, "GamePlay.Movement.GroundController", DataGroupController<MovementDataGroup>)
public:
    GroundController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                     std::shared_ptr<core::ILogger> logger, std::shared_ptr<GroundCheckSettings> settings);

    void FixedUpdateController() override;

private:
    std::shared_ptr<GroundCheckSettings> _Settings;
    float _tempTime = 0;
};

}  // namespace fox::battle::movement
