#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/save/IStorage.h"
#include "backend/save/IStorageSigner.h"
#include "runtime/Object.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace fox::backend {

// The save storage the client registers: one SQLite database holding the tables "Command",
// "UserProfile" (one row, Id 1, the signed profile) and "StringPair" (signed strings by key).
// Every value goes to the database as a bound parameter. The database keeps a write-ahead log
// ("-wal" and "-shm" beside it). Main thread only.
class SQLiteSaveStorage final : public rt::Object, public IStorage {
    FOX_CLASS(SQLiteSaveStorage, "CorvidLib.SaveSystem.SQLiteStorage.Storage", rt::Object, IStorage)
public:
    // Opens (creating when missing) the database at `path` and creates its tables and indexes when
    // missing. Throws SQLite::Exception when the file cannot be opened as a database. Without a signer,
    // the request-signing key signs.
    SQLiteSaveStorage(const std::string& path, std::shared_ptr<const IStorageSigner> signer);
    ~SQLiteSaveStorage() override;

    // "/database.sqlite", or "/database{pathSuffix}.sqlite", in the persistent data folder, signed
    // with the request-signing key (OpenOrKeepAside).
    static std::shared_ptr<SQLiteSaveStorage> MakeDefaultStorage();
    static std::shared_ptr<SQLiteSaveStorage> MakeDefaultStorage(std::string_view pathSuffix);
    // Opens the database at `path`; one that SQLite cannot read or whose check fails is renamed to
    // `path` + ".damaged-" + the UTC time (with its journal files), never deleted, reported in one
    // error line, and a new database is started in its place. Throws only when the damaged file
    // cannot be moved aside or the new one cannot be opened.
    static std::shared_ptr<SQLiteSaveStorage> OpenOrKeepAside(const std::string& path,
                                                              std::shared_ptr<const IStorageSigner> signer);
    // How that error line ends, for those who show it to the player.
    static constexpr std::string_view kKeptAsideLineEnd = "and a new database is started";

    // BeginTransaction, Commit and AddCommand log a failure under their tags and raise it again.
    void BeginTransaction() override;
    void Commit() override;
    void AddCommand(const Command& command) override;
    std::vector<Command> GetCommands(std::int32_t serialFrom, std::int32_t serialTo) override;
    bool IsHaveAnyCommands() override;
    std::int32_t FirstCommandSerial() override;
    std::int32_t LastCommandSerial() override;
    std::int32_t RemoveCommandsRange(std::int32_t serialFrom, std::int32_t serialTo) override;
    rt::Nullable<rt::Bytes> UserProfile() override;
    void SetUserProfile(const rt::Nullable<rt::Bytes>& value) override;
    bool IsStorageEmpty() override;
    void SetString(std::string_view key, const rt::Nullable<std::string>& val) override;
    rt::Nullable<std::string> GetString(std::string_view key,
                                        const rt::Nullable<std::string>& defaultValue) override;
    bool IsUserProfileCorrupted() override;
    bool IsStringCorrupted(std::string_view key) override;
    void Dispose() override;

private:
    SQLite::Database& Db();
    void CreateTables();
    // Throws SQLite::Exception unless SQLite's quick check of the whole file passes.
    void CheckIntegrity();
    void RollBackOpenTransaction();
    // The row's Data, when the row exists and Data is not null.
    rt::Nullable<rt::Bytes> ReadProfileBlob();
    // The row's Value, when the row exists and Value is not null.
    rt::Nullable<std::string> ReadStringValue(std::string_view key);

    std::unique_ptr<SQLite::Database> _db;
    // Prepared once for IsHaveAnyCommands, which the command processor asks every frame it may sync;
    // after _db, so that it is finalized before the database closes.
    std::unique_ptr<SQLite::Statement> anyCommand_;
    std::shared_ptr<const IStorageSigner> signer_;
};

}  // namespace fox::backend
