/*
 * Keeps conflict players, per-team deployments and a few settings in three SQLite tables, with
 * each full record serialized as a MessagePack blob. Beside the blob stand only the columns that
 * queries filter or sort by, and reads return the blob, so both must be written together from one
 * record. Saves replace the whole row under its primary key, which makes a change a find, an edit
 * and a save. The ranking queries share one ordering, so a player's position agrees with their
 * place in the list.
 */
#include "peers/backend/ConflictStore.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers {

namespace {

using platform::MessagePackSerializer;

// Copies the bytes out, since SQLite's pointer is valid only until the statement steps, resets or
// is destroyed. SQLite gives a null pointer for a zero-length blob as well as for NULL, so both
// come back as empty bytes.
rt::Bytes ConflictBlobOf(const SQLite::Column& column) {
    const auto* p = static_cast<const std::uint8_t*>(column.getBlob());
    const int n = column.getBytes();
    return p && n > 0 ? rt::Bytes(p, p + n) : rt::Bytes{};
}

template <class T>
std::shared_ptr<T> ConflictRecordOf(const SQLite::Column& column) {
    return MessagePackSerializer::Deserialize<std::shared_ptr<T>>(ConflictBlobOf(column));
}

// SQLite binds a null pointer as NULL, which the "not null" blob columns refuse, and an empty
// vector's data() may be null. The dummy byte supplies a non-null address with length 0, so an
// empty value is stored as an empty blob.
void BindConflictBlob(SQLite::Statement& statement, int index, const rt::Bytes& bytes) {
    static const std::uint8_t none = 0;
    statement.bind(index, bytes.empty() ? &none : bytes.data(), static_cast<int>(bytes.size()));
}

// A column name cannot be a bound parameter, so it is spliced into the SQL text. It comes only
// from these two literals, never from a caller's string.
const char* RankColumn(ConflictStore::Ranking ranking) {
    return ranking == ConflictStore::Ranking::Donation ? "DonationPoints" : "WinPoints";
}

}  // namespace

// The three tables are created in one transaction, so a failure part way leaves none of the new
// ones behind. "if not exists" leaves an existing table as it is: a column changed here does not
// reach a database that already has the table.
ConflictStore::ConflictStore(SQLite::Database& db) : db_(db) {
    SQLite::Transaction transaction(db_);
    db_.exec(
        "create table if not exists ConflictPlayer ("
        " ConflictId text not null, PlayerId text not null, TeamId text,"
        " DonationPoints integer not null, WinPoints integer not null, RegisterTicks integer not null,"
        " State blob not null, primary key (ConflictId, PlayerId))");
    db_.exec(
        "create table if not exists ConflictDeployment ("
        " ConflictId text not null, PoiId text not null, Team text not null, State blob not null,"
        " primary key (ConflictId, PoiId, Team))");
    db_.exec("create table if not exists ConflictSetting (Key text primary key, Value blob not null)");
    transaction.commit();
}

std::shared_ptr<ConflictStore::PlayerState> ConflictStore::FindPlayer(const std::string& conflictId,
                                                                      const std::string& playerId) {
    SQLite::Statement query(db_, "select State from ConflictPlayer where ConflictId = ? and PlayerId = ?");
    query.bind(1, conflictId);
    query.bind(2, playerId);
    if (!query.executeStep()) return nullptr;
    return ConflictRecordOf<PlayerState>(query.getColumn(0));
}

// ConflictId and Id must be set, as they are dereferenced for the key. The points, team and
// registration columns are copied from the same record that goes into the blob.
void ConflictStore::SavePlayer(const PlayerState& player) {
    SQLite::Statement save(
        db_,
        "insert or replace into ConflictPlayer (ConflictId, PlayerId, TeamId, DonationPoints,"
        " WinPoints, RegisterTicks, State) values (?, ?, ?, ?, ?, ?, ?)");
    save.bind(1, *player.ConflictId);
    save.bind(2, *player.Id);
    // Without a team the parameter stays unbound, which SQLite stores as NULL. Such a player
    // appears in rankings over the whole conflict but matches no team filter.
    if (player.TeamId) save.bind(3, *player.TeamId);
    save.bind(4, player.DonationPoints);
    save.bind(5, player.WinPoints);
    save.bind(6, static_cast<std::int64_t>(player.RegisterTime.Ticks()));
    BindConflictBlob(save, 7, MessagePackSerializer::Serialize(player));
    save.exec();
}

std::vector<std::shared_ptr<ConflictStore::PlayerState>> ConflictStore::Players(
    const std::string& conflictId, const std::optional<std::string>& team) {
    // A negative limit means no limit in SQLite, so -1 returns the full list, highest donation
    // first.
    return Top(conflictId, team, Ranking::Donation, 0, -1);
}

std::vector<std::shared_ptr<ConflictStore::PlayerState>> ConflictStore::Top(
    const std::string& conflictId, const std::optional<std::string>& team, Ranking ranking,
    std::int64_t offset, std::int64_t count) {
    // Equal points are ordered by earlier registration, then by PlayerId, so the order is total
    // and pages taken with offset and count do not overlap while the data is unchanged. The
    // numbered parameters keep limit at 3 and offset at 4 even when the team clause is left out.
    SQLite::Statement query(db_, std::string("select State from ConflictPlayer where ConflictId = ?1") +
                                     (team ? " and TeamId = ?2" : "") + " order by " + RankColumn(ranking) +
                                     " desc, RegisterTicks, PlayerId limit ?3 offset ?4");
    query.bind(1, conflictId);
    if (team) query.bind(2, *team);
    query.bind(3, static_cast<std::int64_t>(count));
    query.bind(4, static_cast<std::int64_t>(offset));
    std::vector<std::shared_ptr<PlayerState>> players;
    while (query.executeStep()) players.push_back(ConflictRecordOf<PlayerState>(query.getColumn(0)));
    return players;
}

// Counts the players who sort ahead of this one and adds one; the comparison must mirror the
// "order by" in Top. With points 50, 30 and 30, the earlier registered of the two on 30 gets 2 and
// the other 3. Position p is therefore the row at offset p - 1 in Top. A result of 0 means not
// ranked.
std::int64_t ConflictStore::Position(const std::string& conflictId, const std::string& playerId,
                                     const std::optional<std::string>& team, Ranking ranking) {
    const std::string column = RankColumn(ranking);
    SQLite::Statement query(
        db_,
        "select count(*) + 1 from ConflictPlayer o, ConflictPlayer me where me.ConflictId = ?1 and"
        " me.PlayerId = ?2 and o.ConflictId = ?1" +
            std::string(team ? " and o.TeamId = ?3" : "") + " and (o." + column + " > me." + column +
            " or (o." + column + " = me." + column +
            " and (o.RegisterTicks < me.RegisterTicks or (o.RegisterTicks = me.RegisterTicks and"
            " o.PlayerId < me.PlayerId))))");
    query.bind(1, conflictId);
    query.bind(2, playerId);
    // Parameter 3 exists only when the team clause was added; binding it otherwise would be an
    // out-of-range error.
    if (team) query.bind(3, *team);
    if (!query.executeStep()) return 0;
    // No row of the player: the count over an empty join is 0, plus one.
    auto me = FindPlayer(conflictId, playerId);
    // The query does not check the player's own team, so a missing player or one of another team
    // would still get a number. Both are turned into 0 here.
    if (!me || (team && me->TeamId != *team)) return 0;
    return query.getColumn(0).getInt64();
}

// Renames the player in every conflict they joined, all or none: an exception before the commit
// rolls everything back. SQLite does not nest transactions, so a caller must not already have one
// open on this connection.
void ConflictStore::SetName(const std::string& playerId, const std::string& name) {
    SQLite::Transaction transaction(db_);
    SQLite::Statement query(db_, "select ConflictId from ConflictPlayer where PlayerId = ?");
    query.bind(1, playerId);
    // The ids are gathered before any save, because SavePlayer replaces rows in the table the
    // query is reading, and SQLite leaves it undefined whether a running select sees such changes.
    std::vector<std::string> conflicts;
    while (query.executeStep()) conflicts.push_back(query.getColumn(0).getString());
    for (const std::string& conflict : conflicts) {
        auto player = FindPlayer(conflict, playerId);
        player->Name = name;
        SavePlayer(*player);
    }
    transaction.commit();
}

std::shared_ptr<ConflictStore::PointOfInterest> ConflictStore::FindDeployment(const std::string& conflictId,
                                                                              const std::string& poiId,
                                                                              const std::string& team) {
    SQLite::Statement query(
        db_, "select State from ConflictDeployment where ConflictId = ? and PoiId = ? and Team = ?");
    query.bind(1, conflictId);
    query.bind(2, poiId);
    query.bind(3, team);
    if (!query.executeStep()) return nullptr;
    return ConflictRecordOf<PointOfInterest>(query.getColumn(0));
}

// Each team has its own row for a point, keyed by the point's OwnerTeam. Id and OwnerTeam must
// both be set.
void ConflictStore::SaveDeployment(const std::string& conflictId, const PointOfInterest& point) {
    SQLite::Statement save(db_,
                           "insert or replace into ConflictDeployment (ConflictId, PoiId, Team, State)"
                           " values (?, ?, ?, ?)");
    save.bind(1, conflictId);
    save.bind(2, *point.Id);
    save.bind(3, *point.OwnerTeam);
    BindConflictBlob(save, 4, MessagePackSerializer::Serialize(point));
    save.exec();
}

std::vector<std::shared_ptr<ConflictStore::PointOfInterest>> ConflictStore::Deployments(
    const std::string& conflictId) {
    // Replacing a row gives it a new rowid, so this is the order of last save: a deployment saved
    // again moves to the end.
    SQLite::Statement query(db_, "select State from ConflictDeployment where ConflictId = ? order by rowid");
    query.bind(1, conflictId);
    std::vector<std::shared_ptr<PointOfInterest>> points;
    while (query.executeStep()) points.push_back(ConflictRecordOf<PointOfInterest>(query.getColumn(0)));
    return points;
}

// A missing key and an empty stored value both come back as empty bytes, which the typed getters
// below take as not set.
rt::Bytes ConflictStore::Setting(const char* key) {
    SQLite::Statement query(db_, "select Value from ConflictSetting where Key = ?");
    query.bind(1, key);
    return query.executeStep() ? ConflictBlobOf(query.getColumn(0)) : rt::Bytes{};
}

void ConflictStore::SetSetting(const char* key, const rt::Bytes& value) {
    SQLite::Statement save(db_, "insert or replace into ConflictSetting (Key, Value) values (?, ?)");
    save.bind(1, key);
    BindConflictBlob(save, 2, value);
    save.exec();
}

// Null until a conflict has been stored; a later SetStartedConflict overwrites the single entry.
std::shared_ptr<ConflictStore::GlobalConflictState> ConflictStore::StartedConflict() {
    const rt::Bytes bytes = Setting("StartedConflict");
    if (bytes.empty()) return nullptr;
    return MessagePackSerializer::Deserialize<std::shared_ptr<GlobalConflictState>>(bytes);
}

void ConflictStore::SetStartedConflict(const GlobalConflictState& state) {
    SetSetting("StartedConflict", MessagePackSerializer::Serialize(state));
}

// The shift is 0 until one is stored.
std::int64_t ConflictStore::ClockShiftTicks() {
    const rt::Bytes bytes = Setting("ClockShiftTicks");
    return bytes.empty() ? 0 : MessagePackSerializer::Deserialize<std::int64_t>(bytes);
}

void ConflictStore::SetClockShiftTicks(std::int64_t ticks) {
    SetSetting("ClockShiftTicks", MessagePackSerializer::Serialize(ticks));
}

}  // namespace fox::peers
