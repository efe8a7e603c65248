/*
 * Keeps the command log, the user profile and string pairs in one SQLite database. Opening creates
 * missing tables and runs an integrity check; a database that fails is renamed aside with its
 * journals and a new one takes its place. Commands are plain rows, grouped by a transaction that
 * the caller begins and commits, and a failed insert or commit rolls the open group back. The
 * profile and the strings pass through signer_ both ways, so a value whose signature does not
 * match reads as absent. Statements get the connection from Db(), which raises after Dispose.
 */
#include "backend/save/sqlite/Storage.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "backend/log/ServerLogSink.h"
#include "backend/save/MessageCoderSigner.h"
#include "backend/save/sqlite/Command.h"
#include "core/logging/ConsoleLog.h"
#include "engine/app/Application.h"
#include "engine/time/Time.h"
#include "runtime/DateTime.h"

namespace fox::backend {
namespace {

constexpr const char* kStorageTag = "Storage";

// SQLite stores a blob bound from a null pointer as NULL; an empty value must stay an empty blob.
void BindBlob(SQLite::Statement& statement, int index, const rt::Nullable<rt::Bytes>& value) {
    static const std::uint8_t kEmpty = 0;
    if (value.IsNull()) {
        statement.bind(index);
    } else if (value->empty()) {
        statement.bind(index, &kEmpty, 0);
    } else {
        statement.bind(index, value->data(), static_cast<int>(value->size()));
    }
}

// Copies the column, because SQLite's pointer is valid only until the next step or reset. SQLite
// gives a null pointer for an empty blob as well as for NULL, so both come out as empty bytes here
// and callers that must tell them apart test isNull() first.
rt::Bytes BlobOf(const SQLite::Column& column) {
    const auto* data = static_cast<const std::uint8_t*>(column.getBlob());
    const int size = column.getBytes();
    if (data == nullptr || size <= 0) return {};
    return rt::Bytes(data, data + size);
}

// Deletes the rows whose primary key lies in [from, to]; the row type names its table and key.
template <class Row>
int DeleteRange(SQLite::Database& db, std::int32_t from, std::int32_t to) {
    if (Row::PrimaryKey == nullptr) {
        throw SQLite::Exception(std::string("DeleteRange: Cannot delete ") + Row::TableName +
                                ": it has no PK");
    }
    // Table and column names cannot be bound as parameters, so they are joined into the SQL from
    // the row type's constants. Both ends count: 5 to 7 removes rows 5, 6 and 7, and exec()
    // returns how many went.
    std::string sql = std::string("delete from \"") + Row::TableName + "\" where \"" + Row::PrimaryKey +
                      "\" >= ? and \"" + Row::PrimaryKey + "\" <= ?";
    SQLite::Statement statement(db, sql);
    statement.bind(1, from);
    statement.bind(2, to);
    return statement.exec();
}

// The free name `path` + ".damaged-" + the UTC time (and a number when taken).
std::string AsideName(const std::string& path) {
    const std::string base =
        path + ".damaged-" + rt::DateTime(engine::Time::UtcNowTicks()).ToString("yyyyMMdd'T'HHmmss'Z'");
    std::string name = base;
    std::error_code ec;
    // A taken name is followed by "-1", then "-2". A failing exists() returns false and ends the
    // loop, leaving the rename to report the problem.
    for (int n = 1; std::filesystem::exists(name, ec); ++n) name = base + "-" + std::to_string(n);
    return name;
}

// Moves the database file and the journal files that belong to it out of the way; a journal left
// beside a new database would be rolled into it.
std::string KeepAside(const std::string& path) {
    std::string aside = AsideName(path);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) throw SQLite::Exception("cannot move the damaged database " + path + " aside: " + ec.message());
    // SQLite finds a journal by the database's name plus a suffix, so each one keeps its suffix
    // after the new name; the kept database can then still be read with its journal.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const std::string journal = path + suffix;
        if (!std::filesystem::exists(journal, ec)) continue;
        std::filesystem::rename(journal, aside + suffix, ec);
        if (ec) throw SQLite::Exception("cannot move " + journal + " aside: " + ec.message());
    }
    return aside;
}

}  // namespace

SQLiteSaveStorage::SQLiteSaveStorage(const std::string& path, std::shared_ptr<const IStorageSigner> signer)
    : _db(std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)),
      signer_(signer ? std::move(signer) : std::make_shared<MessageCoderSigner>()) {
    // A commit is appended to the write-ahead log and waits for no device flush: a process that is
    // killed loses no committed group (the system still writes what it was given), while a power
    // loss may take back the last groups but never leaves a torn database. Setting a new file up
    // (its header and tables) waits for none either: a power loss then costs an empty database.
    _db->exec("pragma synchronous=OFF");
    _db->exec("pragma journal_mode=WAL");
    CreateTables();
    _db->exec("pragma synchronous=NORMAL");
}

SQLiteSaveStorage::~SQLiteSaveStorage() = default;

std::shared_ptr<SQLiteSaveStorage> SQLiteSaveStorage::MakeDefaultStorage() {
    return OpenOrKeepAside(engine::Application::Current().persistentDataPath() + "/database.sqlite",
                           std::make_shared<MessageCoderSigner>());
}

std::shared_ptr<SQLiteSaveStorage> SQLiteSaveStorage::MakeDefaultStorage(std::string_view pathSuffix) {
    std::string path = engine::Application::Current().persistentDataPath() + "/database";
    path.append(pathSuffix).append(".sqlite");
    return OpenOrKeepAside(path, std::make_shared<MessageCoderSigner>());
}

// Any SQLite::Exception from opening, setup or the check moves the file aside and starts an empty
// database. The second attempt is not guarded: its exception, or one from KeepAside, reaches the
// caller.
std::shared_ptr<SQLiteSaveStorage> SQLiteSaveStorage::OpenOrKeepAside(
    const std::string& path, std::shared_ptr<const IStorageSigner> signer) {
    std::string damage;
    try {
        // Declared inside the try so that a storage failing its check is destroyed, and its
        // connection closed, before the catch block renames the files. The signer is copied, not
        // moved, since the second attempt needs it too.
        auto storage = std::make_shared<SQLiteSaveStorage>(path, signer);
        storage->CheckIntegrity();
        return storage;
    } catch (const SQLite::Exception& e) {
        damage = e.what();
    }
    const std::string aside = KeepAside(path);
    core::ConsoleLog::LogError("SQLiteStorage: " + path + " is damaged (" + damage + "); it is kept as " +
                               aside + " " + std::string(kKeptAsideLineEnd));
    return std::make_shared<SQLiteSaveStorage>(path, std::move(signer));
}

// A closed database raises the same exception type as a failing statement, so after Dispose the
// methods that catch it behave as on an SQL error: GetString returns the default, AddCommand logs
// and rethrows.
SQLite::Database& SQLiteSaveStorage::Db() {
    if (!_db) throw SQLite::Exception("Storage: the database is closed");
    return *_db;
}

void SQLiteSaveStorage::CreateTables() {
    SQLite::Database& db = Db();
    // If a statement raises, the destructor rolls back those before it, so no file is left with
    // only some of the tables. On an existing schema the statements change nothing.
    SQLite::Transaction transaction(db);
    db.exec(
        "create table if not exists \"Command\"(\"SerialNumber\" integer primary key not null, "
        "\"SerializedCommandData\" blob, \"SharedLogicCrc\" integer, \"DefinitionsVersion\" integer, "
        "\"Hash\" integer, \"Timestamp\" bigint)");
    db.exec("create unique index if not exists \"Command_SerialNumber\" on \"Command\"(\"SerialNumber\")");
    db.exec("create table if not exists \"UserProfile\"(\"Id\" integer primary key not null, \"Data\" blob)");
    db.exec(
        "create table if not exists \"StringPair\"(\"Key\" varchar primary key not null, \"Value\" varchar)");
    db.exec("create unique index if not exists \"StringPair_Key\" on \"StringPair\"(\"Key\")");
    transaction.commit();
}

void SQLiteSaveStorage::CheckIntegrity() {
    SQLite::Statement check(Db(), "pragma quick_check");
    std::string problems;
    while (check.executeStep()) {
        const std::string line = check.getColumn(0).getString();
        if (line == "ok") continue;
        if (!problems.empty()) problems += "; ";
        problems += line;
    }
    if (!problems.empty()) throw SQLite::Exception("the integrity check fails: " + problems);
}

// A write that fails is logged and raised: its caller must never take it for stored. A transaction it
// leaves open is rolled back, so that nothing of the group is kept and the next one can begin.
void SQLiteSaveStorage::BeginTransaction() {
    try {
        Db().exec("begin transaction");
    } catch (const SQLite::Exception& e) {
        ServerLogSink::LogException("SQLiteStorage.BeginTransaction", e.what());
        throw;
    }
}

void SQLiteSaveStorage::Commit() {
    try {
        Db().exec("commit");
    } catch (const SQLite::Exception& e) {
        ServerLogSink::LogException("SQLiteStorage.Commit", e.what());
        RollBackOpenTransaction();
        throw;
    }
}

// SQLite ends the transaction by itself on some errors, and a rollback outside one would fail; a
// nonzero autocommit flag means none is open. A failing rollback is only logged, so that the
// caller's bare throw passes on the first error.
void SQLiteSaveStorage::RollBackOpenTransaction() {
    if (!_db || sqlite3_get_autocommit(_db->getHandle()) != 0) return;
    try {
        _db->exec("rollback");
    } catch (const SQLite::Exception& e) {
        ServerLogSink::LogException("SQLiteStorage.Rollback", e.what());
    }
}

// A serial number already stored violates the primary key and raises. Inside a transaction this
// also discards the commands added earlier in the group, so a retry has to repeat the whole group.
void SQLiteSaveStorage::AddCommand(const Command& command) {
    try {
        const auto row = CommandRow::FromCommand(command);
        SQLite::Statement statement(Db(),
                                    "insert into \"Command\"(\"SerialNumber\", \"SerializedCommandData\", "
                                    "\"SharedLogicCrc\", \"DefinitionsVersion\", \"Hash\", \"Timestamp\") "
                                    "values (?, ?, ?, ?, ?, ?)");
        statement.bind(1, row.SerialNumber);
        BindBlob(statement, 2, row.SerializedCommandData);
        // Widened to 64 bits because the value is unsigned: 4294967295 is stored as that number,
        // where a 32-bit signed integer would hold -1. GetCommands reads 64 bits and narrows back.
        statement.bind(3, static_cast<std::int64_t>(row.SharedLogicCrc));
        statement.bind(4, static_cast<std::int64_t>(row.DefinitionsVersion));
        if (row.Hash) {
            statement.bind(5, *row.Hash);
        } else {
            statement.bind(5);
        }
        statement.bind(6, static_cast<std::int64_t>(row.Timestamp));
        statement.exec();
    } catch (const SQLite::Exception& e) {
        ServerLogSink::LogException(kStorageTag, std::string("AddCommand: ") + e.what());
        RollBackOpenTransaction();
        throw;
    }
}

// Both ends are inclusive and rows come in rising serial order; serialFrom above serialTo gives an
// empty list. An SQL error is not caught here and reaches the caller.
std::vector<Command> SQLiteSaveStorage::GetCommands(std::int32_t serialFrom, std::int32_t serialTo) {
    SQLite::Statement query(
        Db(),
        "select \"SerialNumber\", \"SerializedCommandData\", \"SharedLogicCrc\", "
        "\"DefinitionsVersion\", \"Hash\", \"Timestamp\" from \"Command\" "
        "where \"SerialNumber\" >= ? and \"SerialNumber\" <= ? order by \"SerialNumber\"");
    query.bind(1, serialFrom);
    query.bind(2, serialTo);
    std::vector<Command> commands;
    while (query.executeStep()) {
        CommandRow row;
        row.SerialNumber = query.getColumn(0).getInt();
        if (!query.getColumn(1).isNull()) row.SerializedCommandData = BlobOf(query.getColumn(1));
        row.SharedLogicCrc = static_cast<std::uint32_t>(query.getColumn(2).getInt64());
        row.DefinitionsVersion = static_cast<std::uint32_t>(query.getColumn(3).getInt64());
        if (!query.getColumn(4).isNull()) row.Hash = query.getColumn(4).getInt();
        row.Timestamp = query.getColumn(5).getInt64();
        commands.push_back(row.ToCommand());
    }
    return commands;
}

// The statement is prepared on the first call and kept for later ones. The query stops at the
// first row found, so its cost does not grow with the log.
bool SQLiteSaveStorage::IsHaveAnyCommands() {
    if (!anyCommand_)
        anyCommand_ = std::make_unique<SQLite::Statement>(Db(), "select exists(select 1 from Command)");
    // Reset after the step, also when it throws: a statement left stepped holds its read transaction
    // open. tryReset, as a reset reports the last step's error again.
    struct ResetAfter {
        SQLite::Statement& query;
        ~ResetAfter() { query.tryReset(); }
    } after{*anyCommand_};
    return after.query.executeStep() && after.query.getColumn(0).getInt() != 0;
}

// Zero stands for an empty log, here and in LastCommandSerial. The check comes first, as min()
// over no rows still yields one row, holding NULL.
std::int32_t SQLiteSaveStorage::FirstCommandSerial() {
    if (!IsHaveAnyCommands()) return 0;
    SQLite::Statement query(Db(), "select min(SerialNumber) from Command");
    return query.executeStep() ? query.getColumn(0).getInt() : 0;
}

std::int32_t SQLiteSaveStorage::LastCommandSerial() {
    if (!IsHaveAnyCommands()) return 0;
    SQLite::Statement query(Db(), "select max(SerialNumber) from Command");
    return query.executeStep() ? query.getColumn(0).getInt() : 0;
}

std::int32_t SQLiteSaveStorage::RemoveCommandsRange(std::int32_t serialFrom, std::int32_t serialTo) {
    // FirstCommandSerial and LastCommandSerial both return 0 for an empty log, so a caller passing
    // their results on leaves here without running a delete.
    if (serialFrom == 0 && serialTo == 0) return 0;
    try {
        return DeleteRange<CommandRow>(Db(), serialFrom, serialTo);
    } catch (const SQLite::Exception& e) {
        ServerLogSink::LogException(kStorageTag, std::string("RemoveCommand: ") + e.what());
        return 0;
    }
}

// The profile is the row with Id 1. Null means that the row is absent or its data is NULL; an
// empty blob comes back as empty bytes.
rt::Nullable<rt::Bytes> SQLiteSaveStorage::ReadProfileBlob() {
    SQLite::Statement query(Db(), "select \"Data\" from \"UserProfile\" where \"Id\" = ?");
    query.bind(1, 1);
    if (!query.executeStep() || query.getColumn(0).isNull()) return nullptr;
    return BlobOf(query.getColumn(0));
}

rt::Nullable<rt::Bytes> SQLiteSaveStorage::UserProfile() {
    try {
        rt::Nullable<rt::Bytes> data = ReadProfileBlob();
        if (data.IsNull() || !signer_->CheckSignature(*data)) return nullptr;
        // The signature sits in front of the profile: with a 4-byte signature a 10-byte blob gives
        // its last 6 bytes, and a blob of exactly 4 bytes gives an empty profile, not null.
        const std::size_t skip = signer_->SignatureLength();
        if (data->size() <= skip) return rt::Bytes{};
        return rt::Bytes(data->begin() + static_cast<std::ptrdiff_t>(skip), data->end());
    } catch (const SQLite::Exception& e) {
        ServerLogSink::LogException(kStorageTag, std::string("UserProfile.set") + e.what());
        return nullptr;
    }
}

void SQLiteSaveStorage::SetUserProfile(const rt::Nullable<rt::Bytes>& value) {
    // Null does not clear the profile: the stored one stays.
    if (value.IsNull()) return;
    try {
        rt::Nullable<rt::Bytes> signedData = signer_->AddSignature(*value);
        SQLite::Statement statement(Db(),
                                    "insert or replace into \"UserProfile\"(\"Id\", \"Data\") values (?, ?)");
        // The fixed Id makes each save replace the row before it.
        statement.bind(1, 1);
        BindBlob(statement, 2, signedData);
        statement.exec();
    } catch (const SQLite::Exception& e) {
        ServerLogSink::LogException(kStorageTag, std::string("UserProfile.set") + e.what());
    }
}

// Looks at the profile alone: a log with commands but no readable, correctly signed profile counts
// as empty.
bool SQLiteSaveStorage::IsStorageEmpty() {
    return UserProfile().IsNull();
}

bool SQLiteSaveStorage::IsUserProfileCorrupted() {
    try {
        rt::Nullable<rt::Bytes> data = ReadProfileBlob();
        return data.IsNull() || !signer_->CheckSignature(*data);
    } catch (const SQLite::Exception& e) {
        ServerLogSink::LogException(kStorageTag, std::string("UserProfile.set") + e.what());
        return true;
    }
}

rt::Nullable<std::string> SQLiteSaveStorage::ReadStringValue(std::string_view key) {
    SQLite::Statement query(Db(), "select \"Value\" from \"StringPair\" where \"Key\" = ?");
    query.bind(1, std::string(key));
    if (!query.executeStep() || query.getColumn(0).isNull()) return nullptr;
    return query.getColumn(0).getString();
}

void SQLiteSaveStorage::SetString(std::string_view key, const rt::Nullable<std::string>& val) {
    try {
        // Skips the write when the key already reads as val. A null val never matches, since the
        // default passed here is an empty string.
        if (GetString(key, std::string()) == val) return;
        const rt::Nullable<std::string> signedValue = signer_->SignString(val);
        SQLite::Statement statement(
            Db(), "insert or replace into \"StringPair\"(\"Key\", \"Value\") values (?, ?)");
        statement.bind(1, std::string(key));
        if (signedValue.IsNull()) {
            statement.bind(2);
        } else {
            statement.bind(2, *signedValue);
        }
        statement.exec();
    } catch (const SQLite::Exception& e) {
        ServerLogSink::LogException(kStorageTag, std::string("SetString") + e.what());
    }
}

rt::Nullable<std::string> SQLiteSaveStorage::GetString(std::string_view key,
                                                       const rt::Nullable<std::string>& defaultValue) {
    try {
        const rt::Nullable<std::string> stored = ReadStringValue(key);
        if (stored.IsNull()) return defaultValue;
        std::string text;
        if (!signer_->CheckStringSignature(*stored, text)) return defaultValue;
        return text;
    } catch (const SQLite::Exception& e) {
        ServerLogSink::LogException(kStorageTag, std::string("GetString") + e.what());
        return defaultValue;
    }
}

// Applies the same test as GetString, so it is true where that method falls back to the default, a
// missing key included.
bool SQLiteSaveStorage::IsStringCorrupted(std::string_view key) {
    try {
        const rt::Nullable<std::string> stored = ReadStringValue(key);
        std::string text;
        return stored.IsNull() || !signer_->CheckStringSignature(*stored, text);
    } catch (const SQLite::Exception& e) {
        ServerLogSink::LogException(kStorageTag, std::string("GetString") + e.what());
        return true;
    }
}

void SQLiteSaveStorage::Dispose() {
    // The kept statement belongs to the connection and must be finalized first, as SQLite refuses
    // to close a connection with open statements. A second call does nothing.
    anyCommand_.reset();
    _db.reset();
}

}  // namespace fox::backend

FOX_TYPE(fox::backend::SQLiteSaveStorage)
