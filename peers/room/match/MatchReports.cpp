// The match host's reports to the back-end: who played, for which team, what each did and how the match
// ended for each, signed over the peers' route; the end reaches the actors once its report is answered.

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "core/extensions/GuidExtensions.h"
#include "core/logging/ConsoleLog.h"
#include "match-network/protocol/model/MatchDataIdConverter.h"
#include "peers/link/MatchReport.h"
#include "peers/room/match/MatchHostPlugin.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers::matchhost {

using namespace shared::protocol;
using namespace matchnet::protocol;
using core::ConsoleLog;

// Builds one client's row by summing over its units. The client must index a filled slot of
// ClientsData, since the slot is dereferenced unchecked. A missing or unparsable player id throws
// std::invalid_argument, which Report catches to skip just this client.
link::MatchReportParticipant MatchHostPlugin::Participant(room::IRoomPluginHost& host,
                                                          std::int32_t client) const {
    const auto& data = *(*match_->ClientsData)[static_cast<size_t>(client)];
    link::MatchReportParticipant p;
    const auto player = data.ClientId.IsNull() ? std::nullopt : rt::Guid::TryParse(*data.ClientId);
    if (!player) throw std::invalid_argument("no player id");
    p.PlayerId = *player;
    p.Team = data.TeamIndex;
    // The team size counts units, not clients, and includes this client's own: two clients of the
    // team with 3 units each give 6.
    for (const auto& other : *match_->ClientsData)
        if (other && other->TeamIndex == p.Team)
            p.TeamSize += other->UnitDatas ? static_cast<std::int32_t>(other->UnitDatas->size()) : 0;
    const auto units = data.UnitDatas ? static_cast<std::int32_t>(data.UnitDatas->size()) : 0;
    for (std::int32_t u = 0; u < units; ++u) {
        // Unit ids are global, so the local index is offset by the client's block, the reverse of
        // the split in Spawn. With blocks of 10, unit 3 of client 2 would be 23.
        const std::int32_t id = client * matchnet::match::MatchDataIdConverter::MaxUnitsPerClient + u;
        const UnitStatistics& stats = StatisticsOf(id);
        p.Kills += stats.kills;
        p.Deaths += stats.deaths;
        p.Assists += stats.assists;
        // Achievements travel as a flat list in which a type is repeated once per grant: a count
        // of 2 adds the type twice.
        for (const auto& [type, count] : achievements_.Of(id))
            p.Achievements.insert(p.Achievements.end(), static_cast<std::size_t>(count), type);
        if (auto it = healed_.find(id); it != healed_.end()) {
            p.HealedHealth += it->second.health;
            p.HealedArmor += it->second.armor;
        }
    }
    // Who is not in the room at the end left the match, whatever its team did.
    const auto actors = host.Actors();
    const bool present = std::any_of(actors_.begin(), actors_.end(), [&](const auto& a) {
        return a.second.user && a.second.client == client &&
               std::any_of(actors.begin(), actors.end(), [&](const platform::room::ActorInfo& info) {
                   return info.ActorNumber == a.first && !info.IsInactive;
               });
    });
    // Without an outcome the match is still running, so a report sent from OnActorLeft gives
    // Leave. End sets the outcome before it reports, which is what makes the other results
    // possible.
    if (!outcome_ || !present)
        p.Result = shared::MatchResult::Leave;
    else if (!outcome_->WinTeam)
        p.Result = shared::MatchResult::Draw;
    else
        p.Result = *outcome_->WinTeam == p.Team ? shared::MatchResult::Win : shared::MatchResult::Lose;
    return p;
}

// Returns true only when a report was handed to the back-end. End relies on that: on false no
// reply will ever come, so it must announce the end itself. The end flag is kept with the call for
// FollowReports.
bool MatchHostPlugin::Report(room::IRoomPluginHost& host, const std::vector<std::int32_t>& clients,
                             bool end) {
    if (!settings_.Backend || clients.empty()) return false;
    if (match_->BattleId.IsNull() || match_->BattleId->empty()) {
        ConsoleLog::LogWarning("Match host: the match has no battle id: it is not reported");
        return false;
    }
    link::MatchReport report;
    report.MatchId = *match_->BattleId;
    report.Map = match_->GameMapIndex;
    report.Mode = match_->GameModeIndex;
    report.EndTime = rt::DateTime(settings_.Backend->NowTicks(), rt::DateTimeKind::Utc);
    for (std::int32_t client : clients) {
        try {
            report.Participants.push_back(Participant(host, client));
        } catch (const std::invalid_argument&) {
            // The room's creator wrote the ids: one that names no player reports no one.
            ConsoleLog::LogWarning("Match host: client " + std::to_string(client) +
                                   " of the match has no player id: it is not reported");
            continue;
        }
        // Marked only once the row is built and before any reply, so a client is reported once
        // even if delivery fails later.
        reported_.insert(client);
    }
    if (report.Participants.empty()) return false;
    auto call =
        settings_.Backend->Send(link::MatchReport::Route, platform::MessagePackSerializer::Serialize(report));
    reports_.push_back({std::move(call), Now(host), end});
    return true;
}

void MatchHostPlugin::FollowReports(room::IRoomPluginHost& host) {
    const std::int32_t now = Now(host);
    const auto deadline =
        static_cast<std::int32_t>(settings_.Backend ? settings_.Backend->deadline().count() : 0);
    const std::string id = match_->BattleId.IsNull() ? std::string() : *match_->BattleId;
    for (auto it = reports_.begin(); it != reports_.end();) {
        const bool done = it->call->Done();
        // On the match clock, across its wrap.
        const auto waited =
            static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(it->sent));
        // The unsigned difference survives the wrap: sent at 2147483600 and checked at
        // -2147483596, the wait is 100 ms. A call that is neither done nor late stays queued for
        // the next pass.
        if (!done && waited < deadline) {
            ++it;
            continue;
        }
        const http::HttpClientResult* result = done ? &it->call->Result() : nullptr;
        if (!result || !result->answered) {
            ConsoleLog::LogWarning("match report " + id + " not delivered");
            ConsoleLog::Log("Match host: match report " + id + ": " +
                            (result ? result->error : std::string("no reply in time")));
        } else if (result->status != 200) {
            ConsoleLog::LogWarning("Match host: match report " + id + " refused by the back-end (" +
                                   std::to_string(result->status) + "): " + result->body.substr(0, 200));
        }
        // Copied first because erase destroys the entry. The end is announced whether the report
        // was accepted, refused or timed out, so a silent back-end cannot hold the players back.
        const bool end = it->end;
        it = reports_.erase(it);
        if (end) Announce(host);
    }
}

// Reports a player who leaves a running match, without waiting for the end. End later skips that
// client through reported_, and the false flag keeps the reply from announcing the end.
void MatchHostPlugin::OnActorLeft(room::IRoomPluginHost& host, std::int32_t actor, bool inactive,
                                  bool asked) {
    // A lost connection may come back within the time-to-live: only a leave, or the end of that
    // time, ends the match for the player.
    if (Failed() || !match_ || ended_ || (inactive && !asked)) return;
    auto it = actors_.find(actor);
    if (it == actors_.end() || !it->second.user || reported_.contains(it->second.client)) return;
    Report(host, {it->second.client}, false);
}

}  // namespace fox::peers::matchhost
