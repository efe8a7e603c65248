#include "peers/backend/ProfileStore.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <stdexcept>

namespace fox::peers {

namespace {

void BindGuid(SQLite::Statement& statement, int index, const rt::Guid& id) {
    const auto bytes = id.ToByteArray();
    statement.bind(index, bytes.data(), static_cast<int>(bytes.size()));
}

rt::Bytes BlobOf(const SQLite::Column& column) {
    const auto* p = static_cast<const std::uint8_t*>(column.getBlob());
    const int n = column.getBytes();
    return p && n > 0 ? rt::Bytes(p, p + n) : rt::Bytes{};
}

void BindBlob(SQLite::Statement& statement, int index, const rt::Bytes& bytes) {
    // An empty blob still binds as a blob, not as null.
    static const std::uint8_t none = 0;
    statement.bind(index, bytes.empty() ? &none : bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

ProfileStore::ProfileStore(const std::filesystem::path& dataDir) {
    const std::string path = dataDir.empty() ? std::string(":memory:") : (dataDir / kFileName).string();
    db_ = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db_->exec(
        "create table if not exists Player ("
        " ShortId integer primary key autoincrement,"
        " PlayerId blob not null unique,"
        " SessionId integer not null,"
        " Profile blob not null)");
}

ProfileStore::~ProfileStore() = default;

std::optional<ProfileStore::Player> ProfileStore::Find(const rt::Guid& playerId) {
    SQLite::Statement query(*db_, "select ShortId, SessionId, Profile from Player where PlayerId = ?");
    BindGuid(query, 1, playerId);
    if (!query.executeStep()) return std::nullopt;
    Player player;
    player.PlayerId = playerId;
    player.ShortId = query.getColumn(0).getInt();
    player.SessionId = query.getColumn(1).getInt64();
    player.Profile = BlobOf(query.getColumn(2));
    return player;
}

ProfileStore::Player ProfileStore::Create(const rt::Guid& playerId, const rt::Bytes& profile, std::int64_t sessionId) {
    SQLite::Transaction transaction(*db_);
    SQLite::Statement insert(*db_, "insert into Player (PlayerId, SessionId, Profile) values (?, ?, ?)");
    BindGuid(insert, 1, playerId);
    insert.bind(2, static_cast<std::int64_t>(sessionId));
    BindBlob(insert, 3, profile);
    insert.exec();
    Player player;
    player.PlayerId = playerId;
    player.ShortId = static_cast<std::int32_t>(db_->getLastInsertRowid());
    player.SessionId = sessionId;
    player.Profile = profile;
    transaction.commit();
    return player;
}

void ProfileStore::SetSession(const rt::Guid& playerId, std::int64_t sessionId) {
    SQLite::Transaction transaction(*db_);
    SQLite::Statement update(*db_, "update Player set SessionId = ? where PlayerId = ?");
    update.bind(1, static_cast<std::int64_t>(sessionId));
    BindGuid(update, 2, playerId);
    if (update.exec() != 1) throw std::runtime_error("no player " + playerId.ToString());
    transaction.commit();
}

void ProfileStore::SaveProfile(const rt::Guid& playerId, const rt::Bytes& profile) {
    SQLite::Transaction transaction(*db_);
    SQLite::Statement update(*db_, "update Player set Profile = ? where PlayerId = ?");
    BindBlob(update, 1, profile);
    BindGuid(update, 2, playerId);
    if (update.exec() != 1) throw std::runtime_error("no player " + playerId.ToString());
    transaction.commit();
}

}  // namespace fox::peers
