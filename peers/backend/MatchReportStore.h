#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "peers/link/MatchReport.h"
#include "runtime/Guid.h"
#include "runtime/Nullable.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace fox::peers {

// The match reports the back-end peer keeps, in the players' database (ProfileStore's): per player
// the reports it has not spent yet (the whole report, as its host signed it, and which of its battle
// grants were taken), at most kKeptPerPlayer, the oldest dropped first; and for a day the (match,
// player) pairs it took, so that no player counts twice in one match. Every statement is bound;
// every change is one transaction (Spend joins the caller's).
//
// What a player took of its reports is written in the player's own row (Player.ReportUse), beside
// the profile the same batch stores, so spending adds no page to the batch's commit; a spent report's
// row goes at the player's next report. A player's unspent reports are read from the database once,
// at the first ask after the store is made, and kept decoded in memory from then on: Add and Spend
// write through to both, so the batch that spends a report reads none. Not thread-safe: the peer
// runs one handler at a time.
class MatchReportStore {
public:
    static constexpr int kKeptPerPlayer = 16;
    static constexpr std::int64_t kRememberedTicks = 24LL * 3600 * 10'000'000;

    struct Stored {
        std::int64_t Id = 0;
        std::string MatchId;
        std::int64_t ReceivedTicks = 0;
        link::MatchReport Report;
        // The battle grants taken of it (BattleGrants' allowance bits).
        std::int32_t Used = 0;
    };
    // A report a player had not spent when a newer one pushed it out.
    struct Dropped {
        rt::Guid PlayerId;
        std::string MatchId;
    };

    // The players' database, with ProfileStore's tables.
    explicit MatchReportStore(SQLite::Database& db);
    ~MatchReportStore();
    MatchReportStore(const MatchReportStore&) = delete;
    MatchReportStore& operator=(const MatchReportStore&) = delete;

    // Whether the player was reported in that match within the remembered time.
    bool Reported(const std::string& matchId, const rt::Guid& playerId);
    // Keeps `bytes` (`report`'s MessagePack) for each of the report's participants and remembers the
    // pairs, in one transaction; returns the reports that made room.
    std::vector<Dropped> Add(const link::MatchReport& report, const rt::Bytes& bytes, std::int64_t nowTicks);
    // A player's reports not spent yet, oldest first.
    std::vector<Stored> Unspent(const rt::Guid& playerId);
    // The same, as the store keeps them in memory: no copy of the reports. A later Spend changes the
    // entries' Used in place; one that spends a report drops it from the list, not the entry.
    std::vector<std::shared_ptr<const Stored>> Kept(const rt::Guid& playerId);
    // The grants taken of a player's kept report now, in the caller's transaction; `spent`: none is
    // left, the report goes. Memory follows at once: should that transaction roll back, Forget the
    // player.
    void Spend(const rt::Guid& playerId, std::int64_t id, std::int32_t used, bool spent);
    // Drops what memory holds of the player: the next ask reads the database again.
    void Forget(const rt::Guid& playerId);

private:
    // What the player's row says was taken of one kept report.
    struct Use {
        std::int64_t id = 0;
        std::int32_t used = 0;
        bool spent = false;
    };
    struct Held {
        std::vector<std::shared_ptr<Stored>> unspent;
        std::vector<Use> uses;  // as Player.ReportUse holds them
    };
    Held& Loaded(const rt::Guid& playerId);
    std::vector<Use> ReadUses(const rt::Guid& playerId);
    void WriteUses(const rt::Guid& playerId, const std::vector<Use>& uses);

    SQLite::Database& db_;
    // The statements of the end-of-match batch's path, prepared once.
    std::unique_ptr<SQLite::Statement> unspent_;
    std::unique_ptr<SQLite::Statement> readUses_;
    std::unique_ptr<SQLite::Statement> writeUses_;
    // The players whose reports memory holds, each with all of them.
    std::map<rt::Guid, Held> loaded_;
};

}  // namespace fox::peers
