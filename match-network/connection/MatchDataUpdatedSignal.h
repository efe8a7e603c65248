#pragma once

#include <memory>

#include "match-network/protocol/configs/MatchData.h"
#include "runtime/Object.h"

namespace fox::matchnet {

// The match description is final: the room creator's own, or the one a joiner read from the room.
struct MatchDataUpdatedSignal {
    FOX_STRUCT(MatchDataUpdatedSignal, "MatchDataUpdatedSignal")
    std::shared_ptr<matchnet::match::MatchData> Data;
};

// The room is entered: connection errors of the match-making steps are no longer theirs to report.
struct StopErrorHandlingSignal {
    FOX_STRUCT(StopErrorHandlingSignal, "StopErrorHandlingSignal")
};

}  // namespace fox::matchnet
