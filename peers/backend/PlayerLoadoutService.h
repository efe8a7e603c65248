#pragma once

#include "peers/backend/ProfileStore.h"
#include "peers/link/PeerLinkRoutes.h"
#include "runtime/Nullable.h"

namespace fox::peers {

// The back-end peer's route "PlayerLoadouts": the match host, as a match loads, asks for the items of
// the players it names, and gets each known player's inventory as its stored profile holds it (the
// inventory module's state, unchanged); a player the store does not know, or whose profile holds no
// inventory, is left out. A request naming no match or more than kMaxPlayers players, or one that
// cannot be read, is refused with a logged reason. Not thread-safe: the peer runs one handler at a time.
struct PlayerLoadoutService {
    static link::PeerLinkRoutes::Answer Answer(ProfileStore& players, const rt::Bytes& body);
};

}  // namespace fox::peers
