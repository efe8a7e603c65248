#pragma once

#include "runtime/Object.h"

namespace fox::matchnet {

// This client became, or stopped being, the room's master.
struct CurrentClientMasterStateChangedSignal {
    FOX_STRUCT(CurrentClientMasterStateChangedSignal,
               "Signals.Gameplay.Gameplay.CurrentClientMasterStateChangedSignal")
    bool Master = false;
};

}  // namespace fox::matchnet
