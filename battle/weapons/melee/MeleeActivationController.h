#pragma once

#include <memory>

#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "core/signals/SignalBus.h"

namespace fox::battle::weapons {

// Enables the melee button of a user's unit this client simulates while it has a melee target.
class MeleeActivationController final : public DataGroupController<MeleeDataGroup> {
    FOX_CLASS(MeleeActivationController, "Gameplay.Features.Melee.MeleeActivationController",
              DataGroupController<MeleeDataGroup>)
public:
    MeleeActivationController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                              std::shared_ptr<core::ILogger> logger,
                              std::shared_ptr<core::SignalBus> signalBus);

    void OnMeleeTargetChanged(const std::shared_ptr<MeleeTargetChangedSignal>& signal);

private:
    std::shared_ptr<core::SignalBus> _SignalBus;
};

}  // namespace fox::battle::weapons
