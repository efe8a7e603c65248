#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "peers/link/MatchReport.h"
#include "runtime/Guid.h"
#include "runtime/Nullable.h"

namespace SQLite {
class Database;
}

namespace fox::peers {

// The match reports the back-end peer keeps, in the players' database: per player the reports it has
// not spent yet (the whole report, as its host signed it), at most kKeptPerPlayer, the oldest dropped
// first; and for a day the (match, player) pairs it took, so that no player counts twice in one
// match. Every statement is bound; every change is one transaction.
class MatchReportStore {
public:
    static constexpr int kKeptPerPlayer = 16;
    static constexpr std::int64_t kRememberedTicks = 24LL * 3600 * 10'000'000;

    struct Stored {
        std::int64_t Id = 0;
        std::string MatchId;
        std::int64_t ReceivedTicks = 0;
        link::MatchReport Report;
    };
    // A report a player had not spent when a newer one pushed it out.
    struct Dropped {
        rt::Guid PlayerId;
        std::string MatchId;
    };

    explicit MatchReportStore(SQLite::Database& db);

    // Whether the player was reported in that match within the remembered time.
    bool Reported(const std::string& matchId, const rt::Guid& playerId);
    // Keeps `bytes` (the report's MessagePack) for each of the report's participants and remembers the
    // pairs, in one transaction; returns the reports that made room.
    std::vector<Dropped> Add(const link::MatchReport& report, const rt::Bytes& bytes, std::int64_t nowTicks);
    // A player's reports not spent yet, oldest first.
    std::vector<Stored> Unspent(const rt::Guid& playerId);

private:
    SQLite::Database& db_;
};

}  // namespace fox::peers
