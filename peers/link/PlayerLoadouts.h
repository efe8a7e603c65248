#pragma once

#include <vector>

#include "peers/link/PlayerLoadout.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::peers::link {

// The back-end's answer to a PlayerLoadoutsRequest: one entry per player of the request it knows, in
// the request's order; a player it does not know has none.
struct PlayerLoadouts {
    FOX_STRUCT(PlayerLoadouts, "Foxglove.Peers.PlayerLoadouts")

    std::vector<PlayerLoadout> Players;

    FOX_RECORD(PlayerLoadouts, FOX_KEY(0, Players))
};

}  // namespace fox::peers::link
