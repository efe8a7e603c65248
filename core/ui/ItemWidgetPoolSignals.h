#pragma once

#include "runtime/Object.h"

namespace fox::core {

// Asks the menu's item widget pool to refresh its widgets.
struct RefreshItemWidgetPool {
    FOX_STRUCT(RefreshItemWidgetPool, "RefreshItemWidgetPool")
};

// A developer request to stop the case timers; nothing fires it.
struct ConsoleCaseForceStopTimer {
    FOX_STRUCT(ConsoleCaseForceStopTimer, "ConsoleCaseForceStopTimer")
};

}  // namespace fox::core
