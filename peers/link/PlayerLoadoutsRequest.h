#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/codec/Record.h"
#include "runtime/Guid.h"
#include "runtime/Object.h"

namespace fox::peers::link {

// What a match host asks the back-end as a match loads (the route "PlayerLoadouts"): the items of the
// players it names (their back-end ids), which it plays them with rather than what their phones say.
struct PlayerLoadoutsRequest {
    FOX_STRUCT(PlayerLoadoutsRequest, "Foxglove.Peers.PlayerLoadoutsRequest")

    static constexpr const char* Route = "PlayerLoadouts";
    // A match names no more.
    static constexpr std::size_t kMaxPlayers = 64;

    std::string MatchId;
    std::vector<rt::Guid> Players;

    FOX_RECORD(PlayerLoadoutsRequest, FOX_KEY(0, MatchId), FOX_KEY(1, Players))
};

}  // namespace fox::peers::link
