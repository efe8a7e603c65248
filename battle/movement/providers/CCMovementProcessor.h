#pragma once

#include <functional>
#include <memory>

#include "battle/common/settings/GameplaySettings.h"
#include "battle/movement/providers/BaseCCMovementProvider.h"
#include "engine/math/Vector3.h"

namespace fox::battle::movement {

// Walking and running: the input turned into a velocity at the speed of the unit's gait, and a
// grounded unit without input slowing to a stop.
class CCMovementProcessor final : public BaseCCMovementProvider {
    FOX_CLASS(CCMovementProcessor, "GamePlay.Movement.CCMovementProcessor", BaseCCMovementProvider)
public:
    CCMovementProcessor(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                        std::shared_ptr<core::ILogger> logger, std::shared_ptr<MovementSettings> settings,
                        std::function<float(bool)> getEquipmentSpeed);

    void UpdateController() override;
    bool Condition() const override { return Data && Data->MoveData && !Data->MoveData->IsTackling; }

    engine::Vector3 ComputeInputVelocity() const;

private:
    std::shared_ptr<MovementSettings> _Settings;
    std::function<float(bool)> _GetEquipmentSpeed;
    engine::Vector3 _Zero{0, 0, 0};
};

}  // namespace fox::battle::movement
