// The match host's grenade rules: one explosion per accepted grenade, its hits once, both from the
// client that throws it and relayed to the others (the thrower drew them already).

#include "match-network/protocol/signals/GrenadeExplodeNetworkSignal.h"
#include "match-network/protocol/signals/GrenadeHitNetworkSignal.h"
#include "match-network/protocol/signals/NetworkMessageCodec.h"
#include "peers/room/match/MatchHostPlugin.h"

namespace fox::peers::matchhost {

using namespace shared::protocol;
using namespace matchnet::protocol;

bool MatchHostPlugin::Grenade(room::IRoomPluginHost& host, std::int32_t actor,
                              const std::shared_ptr<INetworkSignal>& signal) {
    auto explode = std::dynamic_pointer_cast<GrenadeExplodeNetworkSignal>(signal);
    auto hits = std::dynamic_pointer_cast<GrenadeHitNetworkSignal>(signal);
    if (!explode && !hits) return false;
    const char* what = explode ? "a grenade explosion" : "a grenade's hits";
    if (!started_ || ended_) {
        Refuse(actor, std::string(what) + " outside the match");
        return true;
    }
    const auto& id = explode ? explode->SourceId : hits->sourceId;
    if (!id) {
        Refuse(actor, std::string(what) + " without a grenade");
        return true;
    }
    const std::int32_t owner = grenades_.OwnerOf(id->Id);
    if (owner < 0) {
        Refuse(actor, std::string(what) + " of unknown grenade " + std::to_string(id->Id));
        return true;
    }
    if (!Controlled(host, actor, std::make_shared<IdIntData>(owner), what)) return true;
    const std::size_t records = hits && hits->HitData ? hits->HitData->size() : 0;
    const std::string why =
        explode ? grenades_.Explode(id->Id, Now(host)) : grenades_.Hits(id->Id, records, units_.size());
    if (!why.empty()) {
        Refuse(actor, why);
        return true;
    }
    std::vector<std::int32_t> others;
    for (const auto& a : host.Actors())
        if (a.ActorNumber != actor && !a.IsInactive) others.push_back(a.ActorNumber);
    if (!others.empty())
        host.RaiseEvent(others, kServerEventCode, NetworkMessageCodec::Encode(signal), 0, true);
    return true;
}

}  // namespace fox::peers::matchhost
