// The match host's grenade rules: one explosion per accepted grenade, its hits once, both from the
// client that throws it and relayed to the others (the thrower drew them already).

#include "match-network/protocol/signals/NetworkMessageCodec.h"
#include "peers/room/match/MatchHostPlugin.h"

namespace fox::peers::matchhost {

using namespace shared::protocol;
using namespace matchnet::protocol;

void MatchHostPlugin::Grenade(room::IRoomPluginHost& host, std::int32_t actor,
                              const std::shared_ptr<INetworkSignal>& signal,
                              const std::shared_ptr<IdIntData>& id, std::optional<std::size_t> hits) {
    const bool explode = !hits;
    const char* what = explode ? "a grenade explosion" : "a grenade's hits";
    if (!started_ || ended_) return Refuse(actor, std::string(what) + " outside the match");
    if (!id) return Refuse(actor, std::string(what) + " without a grenade");
    const std::int32_t owner = grenades_.OwnerOf(id->Id);
    if (owner < 0) return Refuse(actor, std::string(what) + " of unknown grenade " + std::to_string(id->Id));
    if (!Controlled(host, actor, std::make_shared<IdIntData>(owner), what)) return;
    const std::string why =
        explode ? grenades_.Explode(id->Id, Now(host)) : grenades_.Hits(id->Id, *hits, units_.size());
    if (!why.empty()) return Refuse(actor, why);
    std::vector<std::int32_t> others;
    for (const auto& a : host.Actors())
        if (a.ActorNumber != actor && !a.IsInactive) others.push_back(a.ActorNumber);
    if (!others.empty())
        host.RaiseEvent(others, kServerEventCode, NetworkMessageCodec::Encode(signal), 0, true);
}

}  // namespace fox::peers::matchhost
