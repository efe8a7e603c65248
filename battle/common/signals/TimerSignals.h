#pragma once

#include <functional>
#include <string>

#include "runtime/Object.h"

namespace fox::battle {

// Starts a named one-shot timer of scaled game time; a name already running is refused.
struct InitTimerSignal {
    FOX_STRUCT(InitTimerSignal, "Signals.Gameplay.InitTimerSignal")
    std::string TimerId;
    float TimerDue = 0;
    std::function<void()> TimeIsUpAction;
};

// Stops a named timer without its action.
struct StopTimer {
    FOX_STRUCT(StopTimer, "Signals.Gameplay.StopTimer")
    std::string TimerId;
};

// Developer console: the match clock runs an hour from now.
struct DevPlayForeverSignal {
    FOX_STRUCT(DevPlayForeverSignal, "Signals.Dev.DevPlayForeverSignal")
};

}  // namespace fox::battle
