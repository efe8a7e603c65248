/*
 * Confirms to a room server that a user's session was issued by this peer, going from the
 * request's bytes to a player id and then to the ProfileStore. Each failed step returns at once
 * through one lambda, so the logged reason and the answered one come from the same text.
 */
#include "peers/backend/RoomSessionService.h"

#include <exception>
#include <string>

#include "core/extensions/GuidExtensions.h"
#include "core/logging/ConsoleLog.h"
#include "peers/link/RoomSessionRequest.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers {

using core::ConsoleLog;

link::PeerLinkRoutes::Answer RoomSessionService::Answer(ProfileStore& players, const rt::Bytes& body) {
    auto refuse = [](const std::string& reason) {
        ConsoleLog::LogWarning("room session refused: " + reason);
        return link::PeerLinkRoutes::Answer::Refused(reason);
    };
    link::RoomSessionRequest request;
    try {
        request = platform::MessagePackSerializer::Deserialize<link::RoomSessionRequest>(body);
    } catch (const std::exception& e) {
        return refuse(std::string("unreadable (") + e.what() + ")");
    }
    rt::Guid player;
    try {
        player = core::GuidExtensions::FromShortGuid(request.UserId);
    } catch (const std::exception&) {
        return refuse("the user id is no player's");
    }
    // Only the one spelling of a player's id counts, so that one player is one room user.
    if (core::GuidExtensions::ToShortGuid(player) != request.UserId)
        return refuse("the user id is no player's");
    // Session 0 is refused without asking the store, and WasIssued is reached only for a player
    // the store finds.
    if (request.SessionId == 0 || !players.Find(player) || !players.WasIssued(player, request.SessionId))
        return refuse("not a session of the player");
    return {200, {}};
}

}  // namespace fox::peers
