/*
 * Measures the frame rate by counting Update calls.
 */
#include "services/analytics/FPSAnalytics.h"

#include "engine/time/Time.h"

namespace fox::services::analytics {

FPSAnalytics::FPSAnalytics() : _FpsNextPeriod(engine::Time::realtimeSinceStartup() + FPSMeasurePeriod) {}

void FPSAnalytics::Update() {
    ++_FpsAccumulator;
    if (engine::Time::realtimeSinceStartup() <= _FpsNextPeriod) return;
    // Divides by the nominal period, not the time really elapsed: 31 calls give 31 / 0.5 = 62.
    _CurrentFps = static_cast<std::int32_t>(static_cast<float>(_FpsAccumulator) / FPSMeasurePeriod);
    _FpsAccumulator = 0;
    _FpsNextPeriod += FPSMeasurePeriod;
}

}  // namespace fox::services::analytics
