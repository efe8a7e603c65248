/*
 * Keeps one serialized public profile per player in an SQLite table. Both Get overloads go through
 * Read, which reuses one prepared statement, while Put writes its list in one transaction.
 * Database and decoding exceptions are caught, logged and turned into a false result, and the
 * callback runs before the method returns.
 */
#include "peers/backend/PlayerProfileStore.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include "core/logging/ConsoleLog.h"
#include "peers/backend/ProfileStore.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers {

using platform::MessagePackSerializer;

PlayerProfileStore::PlayerProfileStore(SQLite::Database& db) : db_(db) {
    // The table has to exist before the next line, because SQLite checks a statement against the
    // schema when it prepares it.
    db_.exec("create table if not exists PlayerProfile (PlayerId blob primary key, Profile blob not null)");
    find_ = std::make_unique<SQLite::Statement>(db_, "select Profile from PlayerProfile where PlayerId = ?");
}

// Defined here because destroying the unique_ptr needs the complete Statement type, which the
// header only declares.
PlayerProfileStore::~PlayerProfileStore() = default;

std::shared_ptr<S::ProfileDTO> PlayerProfileStore::Read(const rt::Guid& playerId) {
    // SQLite refuses to bind a statement that was stepped and not reset, so the guard covers each
    // way out, exceptions included.
    ProfileStore::KeptStatementReset reset{*find_};
    ProfileStore::BindPlayerId(*find_, 1, playerId);
    if (!find_->executeStep()) return nullptr;
    const SQLite::Column column = find_->getColumn(0);
    // The blob pointer is good only until the statement is stepped or reset; the decoding below
    // finishes before the guard goes.
    const auto* data = static_cast<const std::uint8_t*>(column.getBlob());
    return MessagePackSerializer::Deserialize<S::ProfileDTO>(
        std::span<const std::uint8_t>(data, static_cast<std::size_t>(column.getBytes())));
}

void PlayerProfileStore::Get(const rt::Guid& playerId, ProfileCallback callback) {
    std::shared_ptr<S::ProfileDTO> found;
    try {
        found = Read(playerId);
    } catch (const std::exception& e) {
        core::ConsoleLog::LogWarning(std::string("player profile store: ") + e.what());
        return callback(false, nullptr);
    }
    // Called outside the try, so that an exception from the callback is not taken for a database
    // failure and answered with a second call.
    callback(true, std::move(found));
}

void PlayerProfileStore::Get(const std::vector<rt::Guid>& playerId, ProfilesCallback callback) {
    std::vector<std::shared_ptr<S::ProfileDTO>> found;
    try {
        for (const rt::Guid& id : playerId)
            if (auto profile = Read(id)) found.push_back(std::move(profile));
    } catch (const std::exception& e) {
        core::ConsoleLog::LogWarning(std::string("player profile store: ") + e.what());
        // One failed read discards the profiles already found: the caller gets them all or an
        // empty list.
        return callback(false, {});
    }
    callback(true, std::move(found));
}

void PlayerProfileStore::Put(const std::vector<std::shared_ptr<S::ProfileDTO>>& profiles,
                             PutCallback callback) {
    try {
        // Leaving the block without the commit rolls back, and this happens before the catch below
        // reports false.
        SQLite::Transaction transaction(db_);
        SQLite::Statement put(db_, "insert or replace into PlayerProfile (PlayerId, Profile) values (?, ?)");
        for (const auto& profile : profiles) {
            // Null entries are skipped without an error. If two entries share a PlayerId, the
            // later one replaces the earlier.
            if (!profile) continue;
            const rt::Bytes bytes = MessagePackSerializer::Serialize(profile);
            ProfileStore::BindPlayerId(put, 1, profile->PlayerId);
            put.bind(2, bytes.data(), static_cast<int>(bytes.size()));
            put.exec();
            put.reset();
        }
        transaction.commit();
    } catch (const std::exception& e) {
        core::ConsoleLog::LogWarning(std::string("player profile store: ") + e.what());
        return callback(false);
    }
    callback(true);
}

}  // namespace fox::peers
