#pragma once

#include <vector>

#include "battle/common/signals/GrenadeSignals.h"
#include "core/contexts/GameContextService.h"
#include "runtime/ScopedSubscription.h"

namespace fox::battle::aim {

// Turns a grenade's remaining time into whole seconds of its current stage for the crosshair timer.
class ConsumableTimerUiContextService final : public core::GameContextService {
    FOX_CLASS(ConsumableTimerUiContextService, "GamePlay.UI.ConsumableTimerUiContextService",
              core::GameContextService)
public:
    ConsumableTimerUiContextService() = default;

    void Load() override;
    void Unload() override;
    void UpdateFillers(float value);

private:
    std::vector<consumables::ConsumableTimerStage> stages_;
    rt::ScopedSubscriptions links_;  // last: the subscriptions end before what they use
};

}  // namespace fox::battle::aim
