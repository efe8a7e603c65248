#pragma once

#include <map>

namespace fox::core {

enum class TimeType { Game = 0, Pause = 1, System = 2 };

// The engine's global time scale as the product of independent factors (game speed, pause, ...).
class TimeSwitcher {
public:
    // Stores the factor and sets the time scale to the product of every stored factor.
    static void SetTimescale(TimeType type, float factor);
    // std::out_of_range for a type never set.
    static float GetTimescale(TimeType type);

private:
    static std::map<TimeType, float>& Factors();
};

}  // namespace fox::core
