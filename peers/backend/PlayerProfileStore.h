#pragma once

#include <memory>
#include <vector>

#include "backend/profiles/IProfileStorageCallback.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace fox::peers {

// The players' public profiles (S.ProfileDTO, what other players see of them) in the peer's database,
// beside ProfileStore's tables: one row per player, the record's MessagePack as it was put. Unrelated
// to the rules' profile. Each operation reports at once; a failure of the database reports false.
// Not thread-safe: the peer runs one handler at a time.
class PlayerProfileStore : public backend::IProfileStorageCallback {
public:
    explicit PlayerProfileStore(SQLite::Database& db);
    ~PlayerProfileStore() override;
    PlayerProfileStore(const PlayerProfileStore&) = delete;
    PlayerProfileStore& operator=(const PlayerProfileStore&) = delete;

    // An unknown player reports success and null.
    void Get(const rt::Guid& playerId, ProfileCallback callback) override;
    // The profiles found, in the order asked; unknown players are left out.
    void Get(const std::vector<rt::Guid>& playerId, ProfilesCallback callback) override;
    // Each profile under its PlayerId, replacing the one before, all in one transaction.
    void Put(const std::vector<std::shared_ptr<S::ProfileDTO>>& profiles, PutCallback callback) override;

private:
    std::shared_ptr<S::ProfileDTO> Read(const rt::Guid& playerId);

    SQLite::Database& db_;
    std::unique_ptr<SQLite::Statement> find_;
};

}  // namespace fox::peers
