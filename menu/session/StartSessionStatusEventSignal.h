#pragma once

#include <string>

#include "runtime/Object.h"

namespace fox::menu {

// The analytics report of the run's first session: its id, the player and when it began, as texts.
struct StartSessionStatusEventSignal {
    FOX_STRUCT(StartSessionStatusEventSignal, "Analytics.Events.StartSessionStatusEventSignal")
    std::string GameSessionId;
    std::string PlayerId;
    std::string Date;
};

}  // namespace fox::menu
