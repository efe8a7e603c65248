#include "peers/backend/MatchReportStore.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "peers/backend/ProfileStore.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers {

MatchReportStore::MatchReportStore(SQLite::Database& db) : db_(db) {
    SQLite::Transaction transaction(db_);
    db_.exec(
        "create table if not exists MatchReport ("
        " Id integer primary key autoincrement,"
        " PlayerId blob not null,"
        " MatchId text not null,"
        " Received integer not null,"
        " Report blob not null)");
    db_.exec("create index if not exists MatchReportByPlayer on MatchReport (PlayerId, Id)");
    db_.exec(
        "create table if not exists ReportedMatch ("
        " MatchId text not null,"
        " PlayerId blob not null,"
        " Received integer not null,"
        " primary key (MatchId, PlayerId))");
    transaction.commit();
}

bool MatchReportStore::Reported(const std::string& matchId, const rt::Guid& playerId) {
    SQLite::Statement query(db_, "select 1 from ReportedMatch where MatchId = ? and PlayerId = ?");
    query.bind(1, matchId);
    ProfileStore::BindPlayerId(query, 2, playerId);
    return query.executeStep();
}

std::vector<MatchReportStore::Dropped> MatchReportStore::Add(const link::MatchReport& report,
                                                             const rt::Bytes& bytes, std::int64_t nowTicks) {
    std::vector<Dropped> dropped;
    SQLite::Transaction transaction(db_);
    SQLite::Statement forget(db_, "delete from ReportedMatch where Received < ?");
    forget.bind(1, static_cast<std::int64_t>(nowTicks - kRememberedTicks));
    forget.exec();
    for (const auto& participant : report.Participants) {
        SQLite::Statement remember(
            db_, "insert into ReportedMatch (MatchId, PlayerId, Received) values (?, ?, ?)");
        remember.bind(1, report.MatchId);
        ProfileStore::BindPlayerId(remember, 2, participant.PlayerId);
        remember.bind(3, static_cast<std::int64_t>(nowTicks));
        remember.exec();
        SQLite::Statement keep(
            db_, "insert into MatchReport (PlayerId, MatchId, Received, Report) values (?, ?, ?, ?)");
        ProfileStore::BindPlayerId(keep, 1, participant.PlayerId);
        keep.bind(2, report.MatchId);
        keep.bind(3, static_cast<std::int64_t>(nowTicks));
        keep.bind(4, bytes.data(), static_cast<int>(bytes.size()));
        keep.exec();
        SQLite::Statement oldest(
            db_,
            "select Id, MatchId from MatchReport where PlayerId = ?1 and Id not in"
            " (select Id from MatchReport where PlayerId = ?1 order by Id desc limit ?2)");
        ProfileStore::BindPlayerId(oldest, 1, participant.PlayerId);
        oldest.bind(2, kKeptPerPlayer);
        std::vector<std::int64_t> ids;
        while (oldest.executeStep()) {
            ids.push_back(oldest.getColumn(0).getInt64());
            dropped.push_back({participant.PlayerId, oldest.getColumn(1).getString()});
        }
        for (std::int64_t id : ids) {
            SQLite::Statement drop(db_, "delete from MatchReport where Id = ?");
            drop.bind(1, static_cast<std::int64_t>(id));
            drop.exec();
        }
    }
    transaction.commit();
    return dropped;
}

std::vector<MatchReportStore::Stored> MatchReportStore::Unspent(const rt::Guid& playerId) {
    SQLite::Statement query(db_,
                            "select Id, MatchId, Received, Report from MatchReport"
                            " where PlayerId = ? order by Id");
    ProfileStore::BindPlayerId(query, 1, playerId);
    std::vector<Stored> out;
    while (query.executeStep()) {
        Stored stored;
        stored.Id = query.getColumn(0).getInt64();
        stored.MatchId = query.getColumn(1).getString();
        stored.ReceivedTicks = query.getColumn(2).getInt64();
        const auto& blob = query.getColumn(3);
        const auto* p = static_cast<const std::uint8_t*>(blob.getBlob());
        stored.Report = platform::MessagePackSerializer::Deserialize<link::MatchReport>(
            std::span<const std::uint8_t>(p, static_cast<std::size_t>(blob.getBytes())));
        out.push_back(std::move(stored));
    }
    return out;
}

}  // namespace fox::peers
