#pragma once

#include <memory>

#include "battle/common/settings/GameplaySettings.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/common/units/data/MovementDataGroup.h"
#include "battle/movement/animator/UnitMovementAnimatorProcessor.h"
#include "core/signals/SignalBus.h"
#include "runtime/IDisposable.h"

namespace fox::battle::movement {

// The movement animator of one unit, run after all per-frame work for units simulated here that
// are alive; remote units get their locomotion floats from the network instead.
class UnitMovementAnimatorController final : public DataGroupController<MovementDataGroup>,
                                             public rt::IDisposable {
    FOX_CLASS(UnitMovementAnimatorController, "GamePlay.Animations.UnitMovementAnimatorController",
              DataGroupController<MovementDataGroup>, rt::IDisposable)
public:
    UnitMovementAnimatorController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                   std::shared_ptr<AnimatorSettings> settings,
                                   const std::shared_ptr<core::ILogger>& logger,
                                   std::shared_ptr<core::SignalBus> signalBus,
                                   LookFadeState lookFadeState = nullptr);

    void LateUpdateController() override;
    void Dispose() override;

    UnitMovementAnimatorProcessor& Processor() { return *_AnimatorProcessor; }

private:
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<UnitMovementAnimatorProcessor> _AnimatorProcessor;
};

}  // namespace fox::battle::movement
