#pragma once

#include "runtime/Object.h"

namespace fox::core {

// Closes the loading screen whatever has reported in (the end of a battle load).
struct ForceCloseLoadingScreen {
    FOX_STRUCT(ForceCloseLoadingScreen, "ForceCloseLoadingScreen")
};

}  // namespace fox::core
