/*
 * Keeps players, their session history and their social bindings in one SQLite database, and
 * creates or upgrades its tables on opening. Find and the two profile saves share statements
 * prepared once in the constructor, while the other calls prepare their own. Create must come
 * first for a player: the later updates of its session, device or profile throw when they change
 * no row. A new session is written to the player's row and to the history in one transaction, so
 * the two agree.
 */
#include "peers/backend/ProfileStore.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <stdexcept>

namespace fox::peers {

namespace {

// The length is checked before the fixed 16-byte span is formed, which would otherwise reach past
// a shorter blob. A null column throws as well.
rt::Guid GuidOf(const SQLite::Column& column) {
    const auto* p = static_cast<const std::uint8_t*>(column.getBlob());
    if (!p || column.getBytes() != 16) throw std::runtime_error("a stored player id is not 16 bytes");
    return rt::Guid::FromByteArray(std::span<const std::uint8_t, 16>(p, 16));
}

// Copies the bytes out, because SQLite's column memory lasts only until the statement steps or
// resets. A null column and an empty blob both come back empty, so a player without a recorded
// device reads as an empty hash.
rt::Bytes BlobOf(const SQLite::Column& column) {
    const auto* p = static_cast<const std::uint8_t*>(column.getBlob());
    const int n = column.getBytes();
    return p && n > 0 ? rt::Bytes(p, p + n) : rt::Bytes{};
}

// An empty vector may give a null data pointer, which SQLite would store as null and the Profile
// column, declared not null, would refuse.
void BindBlob(SQLite::Statement& statement, int index, const rt::Bytes& bytes) {
    // An empty blob still binds as a blob, not as null.
    static const std::uint8_t none = 0;
    statement.bind(index, bytes.empty() ? &none : bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

bool ProfileStore::HasColumn(SQLite::Database& db, const char* table, const char* column) {
    // The table name becomes part of the SQL text, so pass only a literal, as the constructor
    // does; the column name is bound.
    SQLite::Statement query(db,
                            std::string("select 1 from pragma_table_info('") + table + "') where name = ?");
    query.bind(1, column);
    return query.executeStep();
}

// The bind copies the bytes, so the local array may go before the statement runs.
void ProfileStore::BindPlayerId(SQLite::Statement& statement, int index, const rt::Guid& id) {
    const auto bytes = id.ToByteArray();
    statement.bind(index, bytes.data(), static_cast<int>(bytes.size()));
}

ProfileStore::ProfileStore(const std::filesystem::path& dataDir) {
    const std::string path = dataDir.empty() ? std::string(":memory:") : (dataDir / kFileName).string();
    db_ = std::make_unique<SQLite::Database>(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // A batch's commit waits for no device flush: a killed peer still keeps every committed batch;
    // only a power loss may take back the latest ones, never leaving a torn database.
    if (!dataDir.empty()) {
        db_->exec("pragma journal_mode=WAL");
        db_->exec("pragma synchronous=NORMAL");
    }
    // The whole schema is one transaction: if a step throws, the rollback leaves no half-upgraded
    // tables.
    SQLite::Transaction transaction(*db_);
    // ShortId is an alias of the rowid, which lets Create read it from the last insert. With
    // autoincrement the number of a deleted row is not given out again.
    db_->exec(
        "create table if not exists Player ("
        " ShortId integer primary key autoincrement,"
        " PlayerId blob not null unique,"
        " SessionId integer not null,"
        " Profile blob not null)");
    // Databases written before devices were recorded gain the column; their players have none yet.
    if (!HasColumn(*db_, "Player", "DeviceHash")) db_->exec("alter table Player add column DeviceHash blob");
    // SQLite adds a not null column only with a default, so existing players start at 0.
    if (!HasColumn(*db_, "Player", "LastCommandTicks"))
        db_->exec("alter table Player add column LastCommandTicks integer not null default 0");
    // The grants the player took of its kept match reports, written by MatchReportStore.
    if (!HasColumn(*db_, "Player", "ReportUse")) db_->exec("alter table Player add column ReportUse blob");
    // Id grows with each issued session and so gives the order by which Issue drops the oldest.
    db_->exec(
        "create table if not exists Session ("
        " Id integer primary key autoincrement,"
        " PlayerId blob not null,"
        " SessionId integer not null)");
    db_->exec("create index if not exists SessionByPlayer on Session (PlayerId, SessionId)");
    db_->exec(
        "create table if not exists Social ("
        " SocialId text primary key,"
        " PlayerId blob not null)");
    transaction.commit();
    // Prepared only now, because compiling these statements needs the tables and the added columns
    // to exist.
    find_ = std::make_unique<SQLite::Statement>(
        *db_,
        "select ShortId, SessionId, Profile, DeviceHash, LastCommandTicks from Player where PlayerId = ?");
    save_ = std::make_unique<SQLite::Statement>(*db_, "update Player set Profile = ? where PlayerId = ?");
    accept_ = std::make_unique<SQLite::Statement>(
        *db_, "update Player set Profile = ?, LastCommandTicks = ? where PlayerId = ?");
}

ProfileStore::~ProfileStore() = default;

namespace {}  // namespace

// SQLite refuses new bindings on a statement that has been stepped and not reset, so the kept
// statements are reset on every way out, exceptions included. tryReset returns an error code
// instead of throwing, as a destructor must.
ProfileStore::KeptStatementReset::~KeptStatementReset() {
    statement.tryReset();
}

// The row is copied into the Player before the guard resets the statement. PlayerId is unique, so
// one step is enough.
std::optional<ProfileStore::Player> ProfileStore::Find(const rt::Guid& playerId) {
    SQLite::Statement& query = *find_;
    const KeptStatementReset reset{query};
    ProfileStore::BindPlayerId(query, 1, playerId);
    if (!query.executeStep()) return std::nullopt;
    Player player;
    player.PlayerId = playerId;
    player.ShortId = query.getColumn(0).getInt();
    player.SessionId = query.getColumn(1).getInt64();
    player.Profile = BlobOf(query.getColumn(2));
    player.DeviceHash = BlobOf(query.getColumn(3));
    player.LastCommandTicks = query.getColumn(4).getInt64();
    return player;
}

int ProfileStore::PlayerCount() {
    return db_->execAndGet("select count(*) from Player").getInt();
}

// An id that already has a row breaks the unique constraint: the insert throws and nothing is
// kept.
ProfileStore::Player ProfileStore::Create(const rt::Guid& playerId, const rt::Bytes& profile,
                                          std::int64_t sessionId, const rt::Bytes& deviceHash) {
    SQLite::Transaction transaction(*db_);
    SQLite::Statement insert(
        *db_, "insert into Player (PlayerId, SessionId, Profile, DeviceHash) values (?, ?, ?, ?)");
    ProfileStore::BindPlayerId(insert, 1, playerId);
    insert.bind(2, static_cast<std::int64_t>(sessionId));
    BindBlob(insert, 3, profile);
    BindBlob(insert, 4, deviceHash);
    insert.exec();
    Player player;
    player.PlayerId = playerId;
    // Must be read before Issue, whose insert into Session on the same connection would replace
    // the last rowid.
    player.ShortId = static_cast<std::int32_t>(db_->getLastInsertRowid());
    player.SessionId = sessionId;
    player.Profile = profile;
    player.DeviceHash = deviceHash;
    Issue(playerId, sessionId);
    transaction.commit();
    return player;
}

void ProfileStore::SetSession(const rt::Guid& playerId, std::int64_t sessionId) {
    SQLite::Transaction transaction(*db_);
    SQLite::Statement update(*db_, "update Player set SessionId = ? where PlayerId = ?");
    update.bind(1, static_cast<std::int64_t>(sessionId));
    ProfileStore::BindPlayerId(update, 2, playerId);
    // Throwing before Issue keeps an unknown player out of the session history.
    if (update.exec() != 1) throw std::runtime_error("no player " + playerId.ToString());
    Issue(playerId, sessionId);
    transaction.commit();
}

// Opens no transaction, as SQLite does not nest them: Create and SetSession call it inside theirs.
void ProfileStore::Issue(const rt::Guid& playerId, std::int64_t sessionId) {
    SQLite::Statement insert(*db_, "insert into Session (PlayerId, SessionId) values (?, ?)");
    ProfileStore::BindPlayerId(insert, 1, playerId);
    insert.bind(2, static_cast<std::int64_t>(sessionId));
    insert.exec();
    // Keeps the newest kIssuedSessions rows of this player: with 16, the seventeenth session
    // deletes the first. The numbered ?1 is used twice but bound once.
    SQLite::Statement trim(*db_,
                           "delete from Session where PlayerId = ?1 and Id not in"
                           " (select Id from Session where PlayerId = ?1 order by Id desc limit ?2)");
    ProfileStore::BindPlayerId(trim, 1, playerId);
    trim.bind(2, kIssuedSessions);
    trim.exec();
}

// False means either that the player never had the session or that newer ones have pushed it out
// of the history.
bool ProfileStore::WasIssued(const rt::Guid& playerId, std::int64_t sessionId) {
    SQLite::Statement query(*db_, "select 1 from Session where PlayerId = ? and SessionId = ?");
    ProfileStore::BindPlayerId(query, 1, playerId);
    query.bind(2, static_cast<std::int64_t>(sessionId));
    return query.executeStep();
}

void ProfileStore::SetDevice(const rt::Guid& playerId, const rt::Bytes& deviceHash) {
    SQLite::Transaction transaction(*db_);
    SQLite::Statement update(*db_, "update Player set DeviceHash = ? where PlayerId = ?");
    BindBlob(update, 1, deviceHash);
    ProfileStore::BindPlayerId(update, 2, playerId);
    if (update.exec() != 1) throw std::runtime_error("no player " + playerId.ToString());
    transaction.commit();
}

// Leaves LastCommandTicks as it was; SaveAccepted moves both.
void ProfileStore::SaveProfile(const rt::Guid& playerId, const rt::Bytes& profile) {
    // One statement is a transaction of its own.
    SQLite::Statement& update = *save_;
    const KeptStatementReset reset{update};
    BindBlob(update, 1, profile);
    ProfileStore::BindPlayerId(update, 2, playerId);
    if (update.exec() != 1) throw std::runtime_error("no player " + playerId.ToString());
}

// One update sets the profile and the time of its last command, so neither is stored without the
// other. Being a single statement, it can also run inside a transaction the caller has open.
void ProfileStore::SaveAccepted(const rt::Guid& playerId, const rt::Bytes& profile,
                                std::int64_t lastCommandTicks) {
    SQLite::Statement& update = *accept_;
    const KeptStatementReset reset{update};
    BindBlob(update, 1, profile);
    update.bind(2, static_cast<std::int64_t>(lastCommandTicks));
    ProfileStore::BindPlayerId(update, 3, playerId);
    if (update.exec() != 1) throw std::runtime_error("no player " + playerId.ToString());
}

std::optional<rt::Guid> ProfileStore::SocialOwner(const std::string& socialId) {
    SQLite::Statement query(*db_, "select PlayerId from Social where SocialId = ?");
    query.bind(1, socialId);
    if (!query.executeStep()) return std::nullopt;
    return GuidOf(query.getColumn(0));
}

// Replaces an existing owner without asking, so a caller that must respect one looks at
// SocialOwner first.
void ProfileStore::BindSocial(const std::string& socialId, const rt::Guid& playerId) {
    SQLite::Transaction transaction(*db_);
    SQLite::Statement upsert(*db_,
                             "insert into Social (SocialId, PlayerId) values (?1, ?2)"
                             " on conflict (SocialId) do update set PlayerId = ?2");
    upsert.bind(1, socialId);
    ProfileStore::BindPlayerId(upsert, 2, playerId);
    upsert.exec();
    transaction.commit();
}

}  // namespace fox::peers
