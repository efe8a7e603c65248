#pragma once

#include <cstdint>
#include <string>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::peers::link {

// What a room server asks the back-end as a user authenticates (the route "RoomSession"): whether the
// session the user presents is one the back-end gave that player. Answered 200 when it is, refused
// otherwise.
struct RoomSessionRequest {
    FOX_STRUCT(RoomSessionRequest, "Foxglove.Peers.RoomSessionRequest")

    static constexpr const char* Route = "RoomSession";

    // The room's user id: the player's id in its short form.
    std::string UserId;
    std::int64_t SessionId = 0;

    FOX_RECORD(RoomSessionRequest, FOX_KEY(0, UserId), FOX_KEY(1, SessionId))
};

}  // namespace fox::peers::link
