/*
 * Admits or refuses a match host's report as a whole. Take decodes the body, has Check look it
 * over, and only then hands it to the store, so a bad last participant leaves nothing written for
 * the earlier ones. The store works on the profile store's database and also answers whether a
 * player was already reported in a match.
 */
#include "peers/backend/MatchReportService.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <set>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers {

using core::ConsoleLog;

MatchReportService::MatchReportService(ProfileStore& players, std::function<std::int64_t()> nowTicks)
    : players_(players), now_(std::move(nowTicks)), store_(players.Database()) {}

std::string MatchReportService::Check(const link::MatchReport& report) {
    const std::string& id = report.MatchId;
    if (id.empty()) return "it names no match";
    // Printable ASCII without the space, 0x21 to 0x7e, so an id cannot break up the log line it is
    // put in.
    if (id.size() > kMaxMatchIdLength ||
        !std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c < 0x7f; }))
        return "its match id is malformed";
    if (report.Participants.empty()) return "it names no player";
    if (report.Participants.size() > kMaxParticipants) return "it names too many players";
    std::set<rt::Guid> seen;
    for (const auto& p : report.Participants) {
        const std::string who = "player " + p.PlayerId.ToString();
        // The store keys its memory of matches by match and player, so a second entry would fail
        // its insert.
        if (!seen.insert(p.PlayerId).second) return who + " is named twice";
        const auto result = static_cast<std::int32_t>(p.Result);
        if (p.Kills < 0 || p.Deaths < 0 || p.Assists < 0) return who + " has negative counts";
        // Draw and Leave bound the accepted results; an enum value added outside them is refused
        // until these bounds move.
        if (result < static_cast<std::int32_t>(shared::MatchResult::Draw) ||
            result > static_cast<std::int32_t>(shared::MatchResult::Leave))
            return who + " has no result";
        // NaN compares false with everything, so the test for negatives alone would let it
        // through.
        if (!std::isfinite(p.HealedHealth) || !std::isfinite(p.HealedArmor) || p.HealedHealth < 0 ||
            p.HealedArmor < 0)
            return who + " has a malformed heal";
        if (p.Achievements.size() > kMaxAchievements) return who + " has too many achievements";
        if (!players_.Find(p.PlayerId)) return who + " is unknown";
        if (store_.Reported(id, p.PlayerId)) return who + " was reported in this match already";
    }
    return {};
}

link::PeerLinkRoutes::Answer MatchReportService::Take(const rt::Bytes& body) {
    link::MatchReport report;
    // Only decoding is guarded here: an exception from the store leaves Take.
    try {
        report = platform::MessagePackSerializer::Deserialize<link::MatchReport>(body);
    } catch (const std::exception& e) {
        const std::string reason = std::string("unreadable (") + e.what() + ")";
        ConsoleLog::LogWarning("match report refused: " + reason);
        return link::PeerLinkRoutes::Answer::Refused(reason);
    }
    if (const std::string reason = Check(report); !reason.empty()) {
        // The id is printable and short once checked; before, it is left out of the line.
        const bool plainId = reason != "its match id is malformed";
        ConsoleLog::LogWarning("match report " + (plainId ? report.MatchId + " " : std::string()) +
                               "refused: " + reason);
        return link::PeerLinkRoutes::Answer::Refused(reason);
    }
    // The body is stored as received, and what comes back are the reports pushed out to stay
    // within the limit per player.
    for (const auto& dropped : store_.Add(report, body, now_()))
        ConsoleLog::LogWarning("match report " + dropped.MatchId + " of player " +
                               dropped.PlayerId.ToString() + " dropped unspent: a player keeps " +
                               std::to_string(MatchReportStore::kKeptPerPlayer));
    const std::size_t n = report.Participants.size();
    ConsoleLog::Log("match report " + report.MatchId + ": " + std::to_string(n) +
                    (n == 1 ? " player" : " players"));
    return {};
}

}  // namespace fox::peers
