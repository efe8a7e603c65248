/*
 * Checks an attack against the rules' view of the match, then encodes it once for the other active
 * actors. An attack that fails a check is dropped whole, never trimmed.
 */
#include "peers/room/match/AttackRelay.h"

#include <vector>

#include "match-network/protocol/signals/NetworkMessageCodec.h"

namespace fox::peers::matchhost {

namespace {
// The host's events to the clients (see MatchHostPlugin).
constexpr std::uint8_t kServerEventCode = 10;
}  // namespace

void AttackRelay::Relay(room::IRoomPluginHost& host, std::int32_t sender,
                        const std::shared_ptr<matchnet::protocol::AttackNetworkSignal>& attack, bool shot,
                        const Match& match) {
    const char* what = shot ? "a shot" : "a blow";
    // Must come first: sourceId is dereferenced below, so Controls has to return false for a null
    // one.
    if (!match.Controls(attack->sourceId, what)) return;
    const std::size_t hits = attack->HitData ? attack->HitData->size() : 0;
    const std::int32_t most = shot ? match.MostRays(attack->sourceId->Id) : kMeleeHits;
    if (hits > static_cast<std::size_t>(most)) {
        return match.Refuse(std::string(what) + " of unit " + std::to_string(attack->sourceId->Id) +
                            " with " + std::to_string(hits) + " hits (at most " + std::to_string(most) + ")");
    }
    std::vector<std::int32_t> others;
    for (const auto& actor : host.Actors())
        if (actor.ActorNumber != sender && !actor.IsInactive) others.push_back(actor.ActorNumber);
    // An empty target list addresses the whole room, as the consumable broadcast does, so without
    // this return a lone sender would get its own attack back.
    if (others.empty()) return;
    host.RaiseEvent(others, kServerEventCode, matchnet::protocol::NetworkMessageCodec::Encode(attack), 0,
                    true);
}

}  // namespace fox::peers::matchhost
