#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "runtime/Guid.h"
#include "runtime/Nullable.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace fox::peers {

// The back-end peer's players in SQLite: one row per player with its short id, its current session,
// its profile (an S.UserProfile as the rules engine writes it) and the hash of the device it
// registered with; the sessions each player was given lately; the social accounts bound to players.
// Every statement is bound; every change is one transaction.
class ProfileStore {
public:
    struct Player {
        rt::Guid PlayerId;
        std::int32_t ShortId = 0;
        std::int64_t SessionId = 0;
        rt::Bytes Profile;
        rt::Bytes DeviceHash;  // empty for a player kept from before devices were recorded
    };

    // How many of a player's latest sessions WasIssued remembers.
    static constexpr int kIssuedSessions = 16;

    // The file "<dataDir>/backend.sqlite"; a database in memory when dataDir is empty.
    explicit ProfileStore(const std::filesystem::path& dataDir);
    ~ProfileStore();
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    std::optional<Player> Find(const rt::Guid& playerId);
    int PlayerCount();
    // A new row; returns it with the short id it was given (1, 2, ... in creation order).
    Player Create(const rt::Guid& playerId, const rt::Bytes& profile, std::int64_t sessionId,
                  const rt::Bytes& deviceHash);
    // Makes `sessionId` the player's current session.
    void SetSession(const rt::Guid& playerId, std::int64_t sessionId);
    // Whether the player was given `sessionId`, the current one or one of the latest before it.
    bool WasIssued(const rt::Guid& playerId, std::int64_t sessionId);
    void SetDevice(const rt::Guid& playerId, const rt::Bytes& deviceHash);
    void SaveProfile(const rt::Guid& playerId, const rt::Bytes& profile);

    // The player a social account is bound to.
    std::optional<rt::Guid> SocialOwner(const std::string& socialId);
    void BindSocial(const std::string& socialId, const rt::Guid& playerId);

    static constexpr const char* kFileName = "backend.sqlite";

    // The database, for the peer's other tables (MatchReportStore): one connection, one writer.
    SQLite::Database& Database() { return *db_; }
    // A player id as the tables keep it: its 16 bytes.
    static void BindPlayerId(SQLite::Statement& statement, int index, const rt::Guid& id);

private:
    void Issue(const rt::Guid& playerId, std::int64_t sessionId);

    std::unique_ptr<SQLite::Database> db_;
    // The statements of every batch, prepared once; they go before the database does.
    std::unique_ptr<SQLite::Statement> find_;
    std::unique_ptr<SQLite::Statement> save_;
};

}  // namespace fox::peers
