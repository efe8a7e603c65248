/*
 * Answers a match host's request for the inventories of the players in a match. The body is
 * decoded and checked first, and a bad one ends in a logged refusal. Each named player is then
 * looked up, its profile decoded and the inventory state copied into the answer, which goes back
 * as MessagePack with status 200.
 */
#include "peers/backend/PlayerLoadoutService.h"

#include <exception>
#include <string>

#include "core/logging/ConsoleLog.h"
#include "peers/link/PlayerLoadouts.h"
#include "peers/link/PlayerLoadoutsRequest.h"
#include "platform/codec/MessagePackSerializer.h"
#include "shared-logic/modules/inventory/InventoryModule.h"
#include "shared-logic/records/UserProfile.h"
#include "shared-logic/serialization/Serializer.h"

namespace fox::peers {

using core::ConsoleLog;

link::PeerLinkRoutes::Answer PlayerLoadoutService::Answer(ProfileStore& players, const rt::Bytes& body) {
    auto refuse = [](const std::string& reason) {
        ConsoleLog::LogWarning("player loadouts refused: " + reason);
        return link::PeerLinkRoutes::Answer::Refused(reason);
    };
    link::PlayerLoadoutsRequest request;
    try {
        request = platform::MessagePackSerializer::Deserialize<link::PlayerLoadoutsRequest>(body);
    } catch (const std::exception& e) {
        return refuse(std::string("unreadable (") + e.what() + ")");
    }
    if (request.MatchId.empty()) return refuse("it names no match");
    if (request.Players.size() > link::PlayerLoadoutsRequest::kMaxPlayers)
        return refuse("it names too many players");
    const std::string key = rt::TypeOf<shared::InventoryModule>().Name();
    link::PlayerLoadouts answer;
    for (const rt::Guid& id : request.Players) {
        const auto player = players.Find(id);
        if (!player) continue;
        // The try sits inside the loop, so one unreadable profile costs that player its entry and
        // not the others theirs.
        try {
            auto profile = shared::Serializer::Deserialize<S::UserProfile>(player->Profile);
            const auto* state =
                profile && profile->ModulesDict ? profile->ModulesDict->TryGetValue(key) : nullptr;
            // A null here covers a missing profile, a missing dictionary and a missing key; IsNull
            // covers a key stored with a null value.
            if (!state || state->IsNull()) continue;
            // The id travels with the state because skipped players shift positions: if the second
            // of three is unknown, the third lands at index 1.
            answer.Players.push_back({id, **state});
        } catch (const std::exception& e) {
            ConsoleLog::LogWarning("player loadouts: the profile of player " + id.ToString() +
                                   " cannot be read: " + e.what());
        }
    }
    // The match id comes from the request, so the log takes at most its first 64 characters.
    ConsoleLog::Log("player loadouts of match " + request.MatchId.substr(0, 64) + ": " +
                    std::to_string(answer.Players.size()) + " of " + std::to_string(request.Players.size()) +
                    " players");
    const rt::Bytes bytes = platform::MessagePackSerializer::Serialize(answer);
    return {200, std::string(bytes.begin(), bytes.end())};
}

}  // namespace fox::peers
