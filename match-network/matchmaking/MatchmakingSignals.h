#pragma once

#include "runtime/Object.h"

namespace fox::matchnet {

// Ends the connect task's wait for the matchmaker.
struct StopConnectingSignal {
    FOX_STRUCT(StopConnectingSignal,
               "CorvidLib.SharedLogicClient.Common.Core.GameInitialization.Matchmaking.StopConnectingSignal")
};

// The room is joined: the search's time limit no longer applies.
struct StopErrorHandlingSignal {
    FOX_STRUCT(
        StopErrorHandlingSignal,
        "CorvidLib.SharedLogicClient.Common.Core.GameInitialization.Matchmaking.StopErrorHandlingSignal")
};

}  // namespace fox::matchnet
