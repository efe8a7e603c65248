#pragma once

#include <cstdint>

namespace fox::services::analytics {

// Frames counted over half-second periods of real time; the next period runs from the last one's end,
// so after a stall short periods follow until the count has caught up. -1 until the first period ends.
class FPSAnalytics {
public:
    static constexpr float FPSMeasurePeriod = 0.5f;

    FPSAnalytics();
    // Once a frame.
    void Update();
    std::int32_t CurrentFps() const { return _CurrentFps; }

private:
    std::int32_t _FpsAccumulator = 0;
    float _FpsNextPeriod;
    std::int32_t _CurrentFps = -1;
};

}  // namespace fox::services::analytics
