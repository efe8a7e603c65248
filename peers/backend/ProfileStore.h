#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "runtime/Guid.h"
#include "runtime/Nullable.h"

namespace SQLite {
class Database;
}

namespace fox::peers {

// The back-end peer's players in SQLite: one row per player with its short id, its current session
// and its profile (an S.UserProfile as the rules engine writes it). Every statement is bound; every
// change is one transaction.
class ProfileStore {
public:
    struct Player {
        rt::Guid PlayerId;
        std::int32_t ShortId = 0;
        std::int64_t SessionId = 0;
        rt::Bytes Profile;
    };

    // The file "<dataDir>/backend.sqlite"; a database in memory when dataDir is empty.
    explicit ProfileStore(const std::filesystem::path& dataDir);
    ~ProfileStore();
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    std::optional<Player> Find(const rt::Guid& playerId);
    // A new row; returns it with the short id it was given (1, 2, ... in creation order).
    Player Create(const rt::Guid& playerId, const rt::Bytes& profile, std::int64_t sessionId);
    void SetSession(const rt::Guid& playerId, std::int64_t sessionId);
    void SaveProfile(const rt::Guid& playerId, const rt::Bytes& profile);

    static constexpr const char* kFileName = "backend.sqlite";

private:
    std::unique_ptr<SQLite::Database> db_;
};

}  // namespace fox::peers
