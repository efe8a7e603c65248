#pragma once

#include "peers/backend/ProfileStore.h"
#include "peers/link/PeerLinkRoutes.h"
#include "runtime/Nullable.h"

namespace fox::peers {

// The back-end peer's route "RoomSession": a room server asks, as a user authenticates, whether the
// session the user presents is one this peer gave the player of that user id (its current one or one
// of its latest). Answered 200 when it is; refused with a logged reason when it is not, when the id
// is no player's, or when the request cannot be read. Not thread-safe: the peer runs one handler at a
// time.
struct RoomSessionService {
    static link::PeerLinkRoutes::Answer Answer(ProfileStore& players, const rt::Bytes& body);
};

}  // namespace fox::peers
