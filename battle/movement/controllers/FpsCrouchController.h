#pragma once

#include <memory>

#include "battle/common/movement/CrouchNodeView.h"
#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/common/units/data/MovementDataGroup.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace fox::battle::movement {

// Lowers the local player's first-person node while crouching or tackling, and raises it back to
// where it stood, with the same smoothing both ways.
class FpsCrouchController final : public DataGroupController<MovementDataGroup> {
    FOX_CLASS(FpsCrouchController, "GamePlay.Movement.FpsCrouchController",
              DataGroupController<MovementDataGroup>)
public:
    FpsCrouchController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                        std::shared_ptr<core::ILogger> logger, std::shared_ptr<MovementSettings> settings);

    void Initialize() override;
    void UpdateController() override;

private:
    std::shared_ptr<MovementSettings> _Settings;
    float _Velocity = 0;
    engine::Ref<CrouchNodeView> _CrouchNodeView;
    engine::Vector3 _CachedPosition{0, 0, 0};
};

}  // namespace fox::battle::movement
