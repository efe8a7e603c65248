#pragma once

#include "runtime/Object.h"

namespace fox::core {

// Fired once the loading screen has been hidden.
struct LoadingScreenHideSignal {
    FOX_STRUCT(LoadingScreenHideSignal, "LoadingScreenHideSignal")
};

}  // namespace fox::core
