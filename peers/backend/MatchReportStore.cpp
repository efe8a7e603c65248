/*
 * Keeps each player's match reports in SQLite, with a copy in memory for players already asked
 * about, and records how much of each report was taken. MatchReport holds the reports,
 * ReportedMatch remembers who was reported in which match, and the player's own row holds the
 * uses. Add changes all three in one transaction and updates memory after the commit. Spend writes
 * only the player's row and memory, leaving a spent report's row for the player's next Add to
 * delete. Loaded joins rows and uses at the first ask, and Forget drops the copy.
 */
#include "peers/backend/MatchReportStore.h"

#include <algorithm>

#include <SQLiteCpp/SQLiteCpp.h>

#include "peers/backend/ProfileStore.h"
#include "platform/codec/MessagePackSerializer.h"

namespace fox::peers {

namespace {

// Player.ReportUse: per kept report its id (8 bytes) and what was taken of it (4 bytes, the spent
// mark in bit 30), little-endian.
constexpr std::size_t kReportUseSize = 12;
// Bit 30 leaves the sign bit alone, and what was taken must fit in the 30 bits below it.
constexpr std::int32_t kReportSpentBit = 1 << 30;

// Written byte by byte, so the stored form does not depend on the machine: 0x0102 in 4 bytes
// becomes 02 01 00 00.
void PutLittleEndian(rt::Bytes& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

std::uint64_t GetLittleEndian(const std::uint8_t* in, int bytes) {
    std::uint64_t value = 0;
    // Widened before the shift, since a byte promoted to int cannot be shifted by 32 or more.
    for (int i = 0; i < bytes; ++i) value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return value;
}

}  // namespace

MatchReportStore::MatchReportStore(SQLite::Database& db) : db_(db) {
    SQLite::Transaction transaction(db_);
    // With autoincrement SQLite does not hand out a deleted row's id again, so a use left in a
    // player's row cannot come to describe a later report.
    db_.exec(
        "create table if not exists MatchReport ("
        " Id integer primary key autoincrement,"
        " PlayerId blob not null,"
        " MatchId text not null,"
        " Received integer not null,"
        " Report blob not null)");
    // What was taken of a report before the player's row held it; read still, never written.
    if (!ProfileStore::HasColumn(db_, "MatchReport", "Used"))
        db_.exec("alter table MatchReport add column Used integer not null default 0");
    db_.exec("create index if not exists MatchReportByPlayer on MatchReport (PlayerId, Id)");
    db_.exec(
        "create table if not exists ReportedMatch ("
        " MatchId text not null,"
        " PlayerId blob not null,"
        " Received integer not null,"
        " primary key (MatchId, PlayerId))");
    transaction.commit();
    // Prepared only now because SQLite compiles a statement against the existing schema: the Used
    // column must be there, and so must Player with its ReportUse column.
    unspent_ = std::make_unique<SQLite::Statement>(
        db_, "select Id, MatchId, Received, Report, Used from MatchReport where PlayerId = ? order by Id");
    readUses_ = std::make_unique<SQLite::Statement>(db_, "select ReportUse from Player where PlayerId = ?");
    writeUses_ =
        std::make_unique<SQLite::Statement>(db_, "update Player set ReportUse = ? where PlayerId = ?");
}

MatchReportStore::~MatchReportStore() = default;

// Answers from ReportedMatch, not MatchReport, so a report that was spent or dropped still counts
// as reported until its entry ages out.
bool MatchReportStore::Reported(const std::string& matchId, const rt::Guid& playerId) {
    SQLite::Statement query(db_, "select 1 from ReportedMatch where MatchId = ? and PlayerId = ?");
    query.bind(1, matchId);
    ProfileStore::BindPlayerId(query, 2, playerId);
    return query.executeStep();
}

std::vector<MatchReportStore::Use> MatchReportStore::ReadUses(const rt::Guid& playerId) {
    SQLite::Statement& query = *readUses_;
    // The statement is shared between calls, and SQLite refuses new bindings on one that was
    // stepped and not reset.
    const ProfileStore::KeptStatementReset reset{query};
    ProfileStore::BindPlayerId(query, 1, playerId);
    std::vector<Use> uses;
    if (!query.executeStep()) return uses;
    const auto& blob = query.getColumn(0);
    const auto* p = static_cast<const std::uint8_t*>(blob.getBlob());
    const auto size = static_cast<std::size_t>(blob.getBytes());
    // A null blob gives no uses, and an incomplete entry at the end is ignored: 30 bytes yield
    // two.
    for (std::size_t at = 0; p && at + kReportUseSize <= size; at += kReportUseSize) {
        // A stored 0x40000005 reads as 5 taken and spent.
        const auto used = static_cast<std::int32_t>(GetLittleEndian(p + at + 8, 4));
        uses.push_back({static_cast<std::int64_t>(GetLittleEndian(p + at, 8)), used & ~kReportSpentBit,
                        (used & kReportSpentBit) != 0});
    }
    return uses;
}

// Replaces the player's whole list, so callers pass every use that is to remain. An empty list may
// be bound as null, which ReadUses takes as no uses. A player without a row is not an error here:
// the update then changes nothing.
void MatchReportStore::WriteUses(const rt::Guid& playerId, const std::vector<Use>& uses) {
    rt::Bytes bytes;
    bytes.reserve(uses.size() * kReportUseSize);
    for (const Use& use : uses) {
        PutLittleEndian(bytes, static_cast<std::uint64_t>(use.id), 8);
        PutLittleEndian(bytes, static_cast<std::uint32_t>(use.used | (use.spent ? kReportSpentBit : 0)), 4);
    }
    SQLite::Statement& update = *writeUses_;
    const ProfileStore::KeptStatementReset reset{update};
    update.bind(1, bytes.data(), static_cast<int>(bytes.size()));
    ProfileStore::BindPlayerId(update, 2, playerId);
    update.exec();
}

std::vector<MatchReportStore::Dropped> MatchReportStore::Add(const link::MatchReport& report,
                                                             const rt::Bytes& bytes, std::int64_t nowTicks) {
    std::vector<Dropped> dropped;
    // What memory learns once the transaction has committed.
    struct Learnt {
        rt::Guid player;
        Stored added;
        std::vector<std::int64_t> gone;
        std::vector<Use> uses;
    };
    std::vector<Learnt> learnt;
    // Covers all participants, so a failure at one undoes the others too. SQLite does not nest
    // transactions, so Add must not be called inside another.
    SQLite::Transaction transaction(db_);
    SQLite::Statement forget(db_, "delete from ReportedMatch where Received < ?");
    forget.bind(1, static_cast<std::int64_t>(nowTicks - kRememberedTicks));
    forget.exec();
    for (const auto& participant : report.Participants) {
        Learnt learn;
        learn.player = participant.PlayerId;
        const auto held = loaded_.find(participant.PlayerId);
        // Memory is used when it holds the player; otherwise only the uses are read, without
        // decoding the player's kept reports.
        std::vector<Use> uses = held != loaded_.end() ? held->second.uses : ReadUses(participant.PlayerId);
        // The rows of the reports the player spent go now, before they count against the kept ones.
        for (const Use& use : uses) {
            if (!use.spent) continue;
            SQLite::Statement drop(db_, "delete from MatchReport where Id = ? and PlayerId = ?");
            drop.bind(1, static_cast<std::int64_t>(use.id));
            ProfileStore::BindPlayerId(drop, 2, participant.PlayerId);
            drop.exec();
        }
        // A plain insert: a repeated pair of match and player breaks the primary key, throws and
        // rolls everything back, which is why callers ask Reported first.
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
        // Read straight after the insert it belongs to, as any later insert on the connection
        // would change it.
        learn.added.Id = db_.getLastInsertRowid();
        learn.added.MatchId = report.MatchId;
        learn.added.ReceivedTicks = nowTicks;
        learn.added.Report = report;
        // Runs after the insert, so the new report counts: with a limit of 3, ids 4, 7, 9 and 12
        // drop 4.
        SQLite::Statement oldest(
            db_,
            "select Id, MatchId from MatchReport where PlayerId = ?1 and Id not in"
            " (select Id from MatchReport where PlayerId = ?1 order by Id desc limit ?2)");
        ProfileStore::BindPlayerId(oldest, 1, participant.PlayerId);
        oldest.bind(2, kKeptPerPlayer);
        while (oldest.executeStep()) {
            learn.gone.push_back(oldest.getColumn(0).getInt64());
            dropped.push_back({participant.PlayerId, oldest.getColumn(1).getString()});
        }
        // Deleted only after the query has finished, so it does not step over a table that is
        // changing under it.
        for (std::int64_t id : learn.gone) {
            SQLite::Statement drop(db_, "delete from MatchReport where Id = ?");
            drop.bind(1, static_cast<std::int64_t>(id));
            drop.exec();
        }
        // The player's row keeps what was taken of the reports still kept.
        std::vector<Use> kept;
        for (const Use& use : uses)
            if (!use.spent && std::find(learn.gone.begin(), learn.gone.end(), use.id) == learn.gone.end())
                kept.push_back(use);
        // The kept list is only ever a filtered copy, so equal sizes mean nothing changed and the
        // write can be skipped.
        if (kept.size() != uses.size()) WriteUses(participant.PlayerId, kept);
        learn.uses = std::move(kept);
        learnt.push_back(std::move(learn));
    }
    transaction.commit();
    // A player memory does not hold yet reads all of it from the database at the first ask.
    for (Learnt& learn : learnt) {
        const auto it = loaded_.find(learn.player);
        if (it == loaded_.end()) continue;
        Held& held = it->second;
        // Entries are shared with callers of Kept, whose pointers stay valid after the erase.
        std::erase_if(held.unspent, [&learn](const std::shared_ptr<Stored>& entry) {
            return std::find(learn.gone.begin(), learn.gone.end(), entry->Id) != learn.gone.end();
        });
        if (std::find(learn.gone.begin(), learn.gone.end(), learn.added.Id) == learn.gone.end())
            held.unspent.push_back(std::make_shared<Stored>(std::move(learn.added)));
        held.uses = std::move(learn.uses);
    }
    return dropped;
}

// The copy is built in full before it enters the map, so a report that fails to decode leaves no
// half-loaded player behind.
MatchReportStore::Held& MatchReportStore::Loaded(const rt::Guid& playerId) {
    if (const auto it = loaded_.find(playerId); it != loaded_.end()) return it->second;
    Held held;
    held.uses = ReadUses(playerId);
    SQLite::Statement& query = *unspent_;
    const ProfileStore::KeptStatementReset reset{query};
    ProfileStore::BindPlayerId(query, 1, playerId);
    while (query.executeStep()) {
        const std::int64_t id = query.getColumn(0).getInt64();
        const auto use =
            std::find_if(held.uses.begin(), held.uses.end(), [id](const Use& u) { return u.id == id; });
        // A spent report's row stays in the table until the player's next Add, so it has to be
        // passed over here.
        if (use != held.uses.end() && use->spent) continue;
        auto stored = std::make_shared<Stored>();
        stored->Id = id;
        stored->MatchId = query.getColumn(1).getString();
        stored->ReceivedTicks = query.getColumn(2).getInt64();
        const auto& blob = query.getColumn(3);
        const auto* p = static_cast<const std::uint8_t*>(blob.getBlob());
        stored->Report = platform::MessagePackSerializer::Deserialize<link::MatchReport>(
            std::span<const std::uint8_t>(p, static_cast<std::size_t>(blob.getBytes())));
        // The old column and the player's row are merged as bits: 1 in the one and 4 in the other
        // give 5.
        stored->Used = query.getColumn(4).getInt() | (use != held.uses.end() ? use->used : 0);
        held.unspent.push_back(std::move(stored));
    }
    return loaded_.emplace(playerId, std::move(held)).first->second;
}

// Returns copies, which a later Spend does not touch; Kept shares the entries, so its callers see
// Used change.
std::vector<MatchReportStore::Stored> MatchReportStore::Unspent(const rt::Guid& playerId) {
    std::vector<Stored> out;
    for (const auto& entry : Loaded(playerId).unspent) out.push_back(*entry);
    return out;
}

std::vector<std::shared_ptr<const MatchReportStore::Stored>> MatchReportStore::Kept(
    const rt::Guid& playerId) {
    const auto& unspent = Loaded(playerId).unspent;
    return {unspent.begin(), unspent.end()};
}

// The given value replaces the earlier one and is not added to it, so the caller passes everything
// taken so far.
void MatchReportStore::Spend(const rt::Guid& playerId, std::int64_t id, std::int32_t used, bool spent) {
    Held& held = Loaded(playerId);
    // Changed in a copy and written to the database first; if the write throws, memory still holds
    // the earlier uses.
    std::vector<Use> uses = held.uses;
    const auto use = std::find_if(uses.begin(), uses.end(), [id](const Use& u) { return u.id == id; });
    if (use != uses.end()) {
        use->used = used;
        use->spent = spent;
    } else {
        uses.push_back({id, used, spent});
    }
    WriteUses(playerId, uses);
    held.uses = std::move(uses);
    const auto entry = std::find_if(held.unspent.begin(), held.unspent.end(),
                                    [id](const std::shared_ptr<Stored>& e) { return e->Id == id; });
    // A report no longer held as unspent still has its use recorded above; there is just no entry
    // to update.
    if (entry == held.unspent.end()) return;
    if (spent) {
        held.unspent.erase(entry);
    } else {
        (*entry)->Used = used;
    }
}

// Loses nothing stored, since Spend has already written its uses, and the next ask reads them
// again. Spend opens no transaction of its own, so if a caller rolls one back around it, this is
// what brings memory back in line with the database.
void MatchReportStore::Forget(const rt::Guid& playerId) {
    loaded_.erase(playerId);
}

}  // namespace fox::peers
