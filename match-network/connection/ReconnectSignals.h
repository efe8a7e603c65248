#pragma once

#include "match-network/connection/CurrentClientMasterStateChangedSignal.h"
#include "runtime/Object.h"

namespace fox::matchnet {

// The first rejoin attempt of a reconnection is made.
struct ReconnectStartedSignal {
    FOX_STRUCT(ReconnectStartedSignal, "Signals.Gameplay.Gameplay.ReconnectStartedSignal")
};

// The client is back in its room.
struct ReconnectCompleteSignal {
    FOX_STRUCT(ReconnectCompleteSignal, "Signals.Gameplay.Gameplay.ReconnectCompleteSignal")
};

}  // namespace fox::matchnet
