/*
 * Keeps the stage list from the initialize signal and, on each update, fires the seconds and stage
 * index that the crosshair's grenade timer displays.
 */
#include "battle/aim/crosshair/ConsumableTimerUiContextService.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/aim/crosshair/CrossHairSignals.h"

namespace fox::battle::aim {

void ConsumableTimerUiContextService::Load() {
    links_ += _SignalBus->SubscribeScoped<consumables::InitializeConsumableTimerSignal>(
        [this](const consumables::InitializeConsumableTimerSignal& s) { stages_ = s.Stages; }, this);
    links_ += _SignalBus->SubscribeScoped<consumables::UpdateConsumableTimerSignal>(
        [this](const consumables::UpdateConsumableTimerSignal& s) { UpdateFillers(s.value); }, this);
}

void ConsumableTimerUiContextService::Unload() {
    links_.Reset();
}

void ConsumableTimerUiContextService::UpdateFillers(float value) {
    // The first stage that holds the value wins, so a value on a shared bound belongs to the earlier one.
    auto stage = std::find_if(stages_.begin(), stages_.end(), [value](const auto& s) {
        return s.LowerBound <= value && value <= s.UpperBound;
    });
    // A value outside the stages, or one that comes before any stages are set, fires nothing, so
    // the timer keeps its last text.
    if (stage == stages_.end()) return;
    const float left =
        std::min(std::max(value - stage->LowerBound, 0.0f), stage->UpperBound - stage->LowerBound);
    // Rounds up: with stages 0..3 and 3..8, a value of 5.2 is 2.2 above its lower bound and goes
    // out as second 3, stage 1.
    _SignalBus->FireSignal(GrenadeTimerUpdateSignal{static_cast<std::int32_t>(std::ceil(left)),
                                                    static_cast<std::int32_t>(stage - stages_.begin())});
}

}  // namespace fox::battle::aim

FOX_TYPE(fox::battle::aim::ConsumableTimerUiContextService)
