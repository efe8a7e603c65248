#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "peers/backend/MatchReportStore.h"
#include "peers/backend/ProfileStore.h"
#include "peers/link/MatchReport.h"
#include "peers/link/PeerLinkRoutes.h"

namespace fox::peers {

// The back-end peer's route "MatchReport": a match host's report, whose signature the route checked,
// is kept (MatchReportStore) when it names a match, every participant is a player of the store and
// none was reported in that match before, and its counts are sane; then it logs
// "match report <id>: N player(s)". Anything else is refused whole with "match report <id> refused:
// <reason>" and stored nowhere. Not thread-safe: the peer runs one handler at a time.
class MatchReportService {
public:
    static constexpr std::size_t kMaxMatchIdLength = 64;
    static constexpr std::size_t kMaxParticipants = 64;
    static constexpr std::size_t kMaxAchievements = 256;

    // `nowTicks`: the peer's UTC clock.
    MatchReportService(ProfileStore& players, std::function<std::int64_t()> nowTicks);

    link::PeerLinkRoutes::Answer Take(const rt::Bytes& body);
    MatchReportStore& Store() { return store_; }

private:
    // Why the report cannot be taken; empty when it can.
    std::string Check(const link::MatchReport& report);

    ProfileStore& players_;
    std::function<std::int64_t()> now_;
    MatchReportStore store_;
};

}  // namespace fox::peers
