/*
 * Keeps one factor per type in a shared map and recomputes the product on each change.
 */
#include "core/frame/TimeSwitcher.h"

#include "engine/time/Time.h"

namespace fox::core {

std::map<TimeType, float>& TimeSwitcher::Factors() {
    static std::map<TimeType, float> factors;
    return factors;
}

void TimeSwitcher::SetTimescale(TimeType type, float factor) {
    auto& factors = Factors();
    factors[type] = factor;
    float scale = 1.0f;
    // Types never set count as 1. Game 2 with Pause 0 gives 0; setting Pause to 1 brings back 2.
    for (const auto& [t, f] : factors) scale *= f;
    engine::Time::set_timeScale(scale);
}

float TimeSwitcher::GetTimescale(TimeType type) {
    return Factors().at(type);
}

}  // namespace fox::core
