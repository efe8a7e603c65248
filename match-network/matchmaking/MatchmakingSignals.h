#pragma once

#include "match-network/connection/MatchDataUpdatedSignal.h"
#include "runtime/Object.h"

namespace fox::matchnet {

// Ends the connect task's wait for the matchmaker.
struct StopConnectingSignal {
    FOX_STRUCT(StopConnectingSignal,
               "CorvidLib.SharedLogicClient.Common.Core.GameInitialization.Matchmaking.StopConnectingSignal")
};

}  // namespace fox::matchnet
