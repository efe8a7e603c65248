#pragma once

#include "runtime/Object.h"

namespace fox::core {

// Shows the loading screen again, with nothing reported in.
struct ShowLoadingScreenSignal {
    FOX_STRUCT(ShowLoadingScreenSignal, "ShowLoadingScreenSignal")
};

}  // namespace fox::core
