#pragma once

#include "runtime/Object.h"

namespace fox::core {

// Fired by the loading screen on every loaded scene.
struct LoadingFinishedSignal {
    FOX_STRUCT(LoadingFinishedSignal, "LoadingFinishedSignal")
};

}  // namespace fox::core
