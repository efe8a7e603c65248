#pragma once

#include <memory>

#include "battle/common/settings/GameplaySettings.h"
#include "battle/movement/providers/BaseCCMovementProvider.h"
#include "engine/math/Vector3.h"

namespace fox::battle::movement {

// The tackle: a slide along the velocity the unit had when it began, its speed shaped by the
// tackle curve over the tackle time; input does not steer it.
class CCTackleMovementProcessor final : public BaseCCMovementProvider {
    FOX_CLASS(CCTackleMovementProcessor, "GamePlay.Movement.CCTackleMovementProcessor",
              BaseCCMovementProvider)
public:
    CCTackleMovementProcessor(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                              std::shared_ptr<core::ILogger> logger,
                              std::shared_ptr<MovementSettings> settings);

    void UpdateController() override;
    void Reset() override;
    bool Condition() const override { return Data && Data->MoveData && Data->MoveData->IsTackling; }

private:
    std::shared_ptr<MovementSettings> _MovementSettings;
    float _FixedTime = 0;
    engine::Vector3 _CachedVelocity{0, 0, 0};
};

}  // namespace fox::battle::movement
