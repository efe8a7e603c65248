/*
 * Turns signed advert callbacks into stored outcomes and later spends those outcomes as evidence
 * for the grants in a player's batch. The service checks a callback and adds a row; the grants
 * object loads the player's open rows on first use, marks them in memory as it backs commands, and
 * writes the marks only in Commit. Until then the table is unchanged, so a refused batch costs the
 * player nothing. Commands have to be passed in batch order, because a grant opens a group whose
 * goods the item changes after it draw on.
 */
#include "peers/backend/AdvertOutcomes.h"

#include <algorithm>
#include <exception>
#include <span>
#include <utility>

#include <SQLiteCpp/SQLiteCpp.h>

#include "core/formatting/DateTimeUtils.h"
#include "core/logging/ConsoleLog.h"
#include "peers/backend/ProfileStore.h"
#include "peers/link/PeerSigningKey.h"
#include "platform/codec/JsonReader.h"
#include "runtime/DateTime.h"
#include "runtime/Hashes.h"
#include "shared-logic/definitions/DefsList.h"
#include "shared-logic/definitions/records/AdRewardDef.h"
#include "shared-logic/modules/adreward/AdRewardModule.h"
#include "shared-logic/records/AdRewardState.h"
#include "shared-logic/records/ChallengesModule_AddProgress.h"
#include "shared-logic/records/ContractModule_UnlockSlot.h"
#include "shared-logic/rules/SharedLogicCore.h"
#include "shared-logic/signals/AdLobbyRewardSharedLogicSignal.h"
#include "shared-logic/signals/AdRewardSharedLogicSignal.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"

namespace fox::peers {

namespace {

constexpr const char* kAdvertCurrency = "CURRENCY_ADS";
constexpr const char* kCaseRewards = "Case";
constexpr const char* kLobbyRewards = "Lobby";

// A value that is no object, a missing member and a member of another type all read as empty text,
// so callers need one test for all three and no exception arises from a wrong shape.
std::string AdvertTextMember(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) return {};
    const auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<AdvertOutcome> AdvertOutcomeNamed(const std::string& name) {
    if (name == "Failed") return AdvertOutcome::Failed;
    if (name == "Skipped") return AdvertOutcome::Skipped;
    if (name == "Finished") return AdvertOutcome::Finished;
    return std::nullopt;
}

std::vector<std::shared_ptr<shared::AdRewardDef>> AdRewardDefsOf(shared::SharedLogicCore& engine,
                                                                 const std::string& type) {
    std::vector<std::shared_ptr<shared::AdRewardDef>> out;
    const auto defs = engine.Container()->Resolve<shared::DefsList<shared::AdRewardDef>>();
    if (!defs) return out;
    for (const auto& def : *defs)
        if (def && def->Type == type) out.push_back(def);
    return out;
}

// Entries with the same key add up, so 5 and 10 of one item become a single allowance of 15 that
// GoodsOf can draw down in several changes.
std::map<std::string, std::int64_t> GoodsOfDef(const shared::AdRewardDef& def) {
    std::map<std::string, std::int64_t> goods;
    if (def.Content)
        for (const auto& entry : *def.Content)
            if (entry && entry->Key) goods[*entry->Key] += entry->Value;
    return goods;
}

std::shared_ptr<shared::AdRewardState> AdStateOf(shared::SharedLogicCore& engine) {
    const auto module = engine.GetModule<shared::AdRewardModule>();
    return module ? std::dynamic_pointer_cast<shared::AdRewardState>(module->RawState()) : nullptr;
}

}  // namespace

// --- the store ---

AdvertOutcomeStore::AdvertOutcomeStore(SQLite::Database& db) : db_(db) {
    // The text key leaves the table its implicit rowid, and SQLite normally gives a new row one
    // more than the largest in use, so ordering by rowid means order of arrival. Consumed and
    // Stepped are separate marks, and a row stays open until both are set.
    db_.exec(
        "create table if not exists AdvertOutcome ("
        " TokenId text primary key,"
        " PlayerId blob not null,"
        " Outcome integer not null,"
        " Time integer not null,"
        " Received integer not null,"
        " Consumed integer not null default 0,"
        " Stepped integer not null default 0)");
    db_.exec("create index if not exists AdvertOutcomeByPlayer on AdvertOutcome (PlayerId)");
}

bool AdvertOutcomeStore::Known(const std::string& tokenId) {
    SQLite::Statement query(db_, "select 1 from AdvertOutcome where TokenId = ?");
    query.bind(1, tokenId);
    return query.executeStep();
}

void AdvertOutcomeStore::Add(const std::string& tokenId, const rt::Guid& player, AdvertOutcome outcome,
                             std::int64_t timeTicks, std::int64_t receivedTicks) {
    // The insert and the trimming below succeed or fail together: an exception before the commit
    // rolls both back when the transaction object is destroyed.
    SQLite::Transaction transaction(db_);
    SQLite::Statement insert(db_,
                             "insert into AdvertOutcome (TokenId, PlayerId, Outcome, Time, Received) values "
                             "(?, ?, ?, ?, ?)");
    insert.bind(1, tokenId);
    ProfileStore::BindPlayerId(insert, 2, player);
    insert.bind(3, static_cast<std::int32_t>(outcome));
    insert.bind(4, static_cast<std::int64_t>(timeTicks));
    insert.bind(5, static_cast<std::int64_t>(receivedTicks));
    insert.exec();
    // The player's ones not used up beyond the cap, oldest first, go (used up ones are only marks
    // that keep their token from being told twice).
    SQLite::Statement drop(db_,
                           "delete from AdvertOutcome where rowid in (select rowid from AdvertOutcome where "
                           "PlayerId = ? and (Consumed = 0 or Stepped = 0) order by rowid desc limit -1 "
                           "offset ?)");
    ProfileStore::BindPlayerId(drop, 1, player);
    // A limit of -1 means no limit, so the newest 16 open rows, including the one just added, are
    // passed over and the rest deleted. With 17 open rows only the oldest goes.
    drop.bind(2, static_cast<std::int64_t>(kKeptPerPlayer));
    drop.exec();
    transaction.commit();
}

// A row with just one of its marks set is still returned, so users of the list have to test the
// mark they need.
std::vector<AdvertOutcomeStore::Stored> AdvertOutcomeStore::Open(const rt::Guid& player) {
    SQLite::Statement query(
        db_,
        "select TokenId, Outcome, Consumed, Stepped from AdvertOutcome where PlayerId = ? "
        "and (Consumed = 0 or Stepped = 0) order by rowid");
    ProfileStore::BindPlayerId(query, 1, player);
    std::vector<Stored> out;
    while (query.executeStep())
        out.push_back({query.getColumn(0).getString(),
                       static_cast<AdvertOutcome>(query.getColumn(1).getInt()),
                       query.getColumn(2).getInt() != 0, query.getColumn(3).getInt() != 0});
    return out;
}

void AdvertOutcomeStore::Use(const Stored& outcome) {
    SQLite::Statement update(db_, "update AdvertOutcome set Consumed = ?, Stepped = ? where TokenId = ?");
    update.bind(1, outcome.consumed ? 1 : 0);
    update.bind(2, outcome.stepped ? 1 : 0);
    update.bind(3, outcome.tokenId);
    update.exec();
}

// --- the route ---

AdvertOutcomeService::AdvertOutcomeService(ProfileStore& players, const link::PeerVerifyKey* key,
                                           std::function<std::int64_t()> nowTicks)
    : players_(players), key_(key), now_(std::move(nowTicks)), store_(players.Database()) {}

// The checks go from the outside in: size, envelope, signature, token fields, and the database
// last. A missing key or a failed signature answers 403, any other refusal 422, and a default
// Answer means 200 with no body.
AdvertOutcomeService::Answer AdvertOutcomeService::Take(const std::string& body) {
    const auto refused = [](int status, const std::string& reason) {
        core::ConsoleLog::LogWarning("advert outcome refused: " + reason);
        return Answer{status, reason};
    };
    if (!key_) return refused(403, "the back-end has no advert key");
    if (body.size() > kMaxBodyBytes) return refused(422, "unreadable");
    nlohmann::json envelope, token;
    try {
        envelope = platform::ParseUntrustedJson(body);
    } catch (const std::exception&) {
        return refused(422, "unreadable");
    }
    // The token travels as a string inside the envelope, not as a nested object. The signature is
    // checked over exactly these bytes before they are parsed, so neither spacing nor member order
    // can change between signing and checking.
    const std::string text = AdvertTextMember(envelope, "token");
    const auto signature = rt::Base64Decode(AdvertTextMember(envelope, "signature"));
    if (text.empty() || !signature) return refused(422, "unreadable");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (!key_->Verify(std::span<const std::uint8_t>(bytes, text.size()), *signature))
        return refused(403, "its signature does not verify");
    try {
        token = platform::ParseUntrustedJson(text);
    } catch (const std::exception&) {
        return refused(422, "unreadable");
    }
    // From here on the token is the advert network's word.
    const std::string tokenId = AdvertTextMember(token, "tokenId");
    const auto player = rt::Guid::TryParse(AdvertTextMember(token, "playerId"));
    const auto outcome = AdvertOutcomeNamed(AdvertTextMember(token, "outcome"));
    const auto time = token.is_object() ? token.find("time") : token.end();
    // Accepts 1 to 64 visible ASCII characters. Bytes from 0x80 up fail whether char is signed
    // (they are negative) or unsigned (they are above 0x7e). Since spaces and line breaks are
    // excluded, the id can go into the log lines and refusal texts below as a single word.
    const bool plainId =
        !tokenId.empty() && tokenId.size() <= kMaxTokenIdLength &&
        std::all_of(tokenId.begin(), tokenId.end(), [](char c) { return c > ' ' && c < 0x7f; });
    if (!plainId) return refused(422, "its token id is malformed");
    const std::string what = "token " + tokenId + " ";
    if (!player) return refused(422, what + "names no player");
    if (!outcome) return refused(422, what + "has no outcome");
    if (time == token.end() || !time->is_number_integer()) return refused(422, what + "has no time");
    if (AdvertTextMember(token, "placement") != kPlacement)
        return refused(422, what + "is of another placement");
    if (!players_.Find(*player)) return refused(422, what + "names an unknown player");
    if (store_.Known(tokenId)) return refused(422, what + "was told already");
    // A failed outcome leaves no row, so the same token sent again is not found by Known and gets
    // the same 200.
    if (*outcome == AdvertOutcome::Failed) {
        core::ConsoleLog::Log("advert outcome " + tokenId + ": failed, nothing kept");
        return {};
    }
    store_.Add(tokenId, *player, *outcome, time->get<std::int64_t>(), now_());
    core::ConsoleLog::Log("advert outcome " + tokenId + ": " +
                          (*outcome == AdvertOutcome::Finished ? "finished" : "skipped"));
    return {};
}

// --- the evidence ---

AdvertGrants::AdvertGrants(AdvertOutcomeStore* store, const rt::Guid& player)
    : store_(store), player_(player) {}

// Loaded once and then kept, because the marks of earlier commands live only in this list; a
// second load would offer the same outcomes again. Without a store the list is empty and nothing
// can be backed by an outcome.
std::vector<AdvertOutcomeStore::Stored>& AdvertGrants::Outcomes() {
    if (!outcomes_) outcomes_ = store_ ? store_->Open(player_) : std::vector<AdvertOutcomeStore::Stored>{};
    return *outcomes_;
}

// With a skipped outcome followed by a finished one, Consume(false) passes over the first and
// takes the second, which leaves the skipped one for a later Consume(true).
bool AdvertGrants::Consume(bool skippedToo) {
    for (AdvertOutcomeStore::Stored& outcome : Outcomes()) {
        if (outcome.consumed) continue;
        if (outcome.outcome != AdvertOutcome::Finished &&
            !(skippedToo && outcome.outcome == AdvertOutcome::Skipped))
            continue;
        outcome.consumed = used_ = true;
        return true;
    }
    return false;
}

// Looks only at the stepped mark, so one outcome can back a grant group and also a challenge step,
// in either order.
bool AdvertGrants::Step() {
    for (AdvertOutcomeStore::Stored& outcome : Outcomes()) {
        if (outcome.stepped || outcome.outcome == AdvertOutcome::Failed) continue;
        outcome.stepped = used_ = true;
        return true;
    }
    return false;
}

// A case advert arrives as two commands, the currency and the signal, in either order. The first
// consumes an outcome and opens the group, and the other joins it at no cost. A repeat of the same
// kind opens a new group: currency, signal, currency takes two outcomes.
Backing AdvertGrants::CaseAdvert(bool currency, shared::SharedLogicCore& engine) {
    bool& mine = currency ? currencyTaken_ : signalTaken_;
    if (group_ != Group::Case || mine) {
        if (!Consume(false)) return Backing::No("finished advert outcome");
        group_ = Group::Case;
        currencyTaken_ = signalTaken_ = false;
        // Goods the previous group had not yet granted lapse here, so they cannot be drawn on
        // under the new outcome.
        goods_.clear();
    }
    mine = true;
    if (!currency) {
        // What the rules offer for it: the case rewards under their day limit, read before it runs.
        const auto state = AdStateOf(engine);
        // A reward with a day limit of 3 is offered at 2 views and left out at 3; one with no
        // entry counts as 0 views. If none is left, the signal is still backed but the group has
        // no goods to give.
        for (const auto& def : AdRewardDefsOf(engine, kCaseRewards)) {
            const std::int32_t* viewed =
                state && state->RewardViewedInDay ? state->RewardViewedInDay->TryGetValue(*def->Id) : nullptr;
            if ((viewed ? *viewed : 0) < def->DayLimit) goods_.push_back(GoodsOfDef(*def));
        }
    }
    return Backing::Yes();
}

// An outcome is consumed only after the selection, the definition and the claim limit have passed,
// so a refusal for one of those leaves it for a later command.
Backing AdvertGrants::LobbyReward(const GrantCommand& command, shared::SharedLogicCore& engine) {
    const auto& signal = *command.Signal<shared::AdLobbyRewardSharedLogicSignal>();
    // A null selection counts as 0 and is refused, which also guards the access to element 0
    // below.
    const std::size_t selected = signal.SelectedRewards ? signal.SelectedRewards->size() : 0;
    if (selected != 1)
        return Backing::No("advert outcome of one reward (" + std::to_string(selected) + " selected)");
    const std::string id = (*signal.SelectedRewards)[0].ValueOr(std::string());
    std::shared_ptr<shared::AdRewardDef> def;
    for (const auto& candidate : AdRewardDefsOf(engine, kLobbyRewards))
        if (candidate->Id == id) def = candidate;
    if (!def) return Backing::No("lobby advert reward " + id);
    // Its claims still running at the command's time.
    const std::int64_t now = core::DateTimeUtils::TotalSeconds(rt::DateTime(command.command->Timestamp));
    std::int64_t running = 0;
    if (const auto state = AdStateOf(engine); state && state->RewardClaimTime)
        if (const auto* claims = state->RewardClaimTime->TryGetValue(id); claims && !claims->IsNull())
            running = std::count_if((*claims)->begin(), (*claims)->end(),
                                    [now](std::int64_t end) { return end > now; });
    // The stored times are the ends of claims, in seconds. With ends at 100, 200 and 300 and now
    // at 200, only the last is still running, as an end equal to now is over; a limit of 1 then
    // refuses and a limit of 2 allows.
    if (running >= def->DayLimit) return Backing::No("claim left today of " + id);
    if (!Consume(true)) return Backing::No("skipped or finished advert outcome");
    group_ = Group::Lobby;
    goods_ = {GoodsOfDef(*def)};
    return Backing::Yes();
}

// The group grants one of several possible rewards, and each change narrows down which. From {gold
// 100} and {gold 50, gem 2}, a change of 60 gold leaves only {gold 40}, so a gem is refused
// afterwards. The work is done on copies, so a change that fits no reward leaves the candidates as
// they were.
Backing AdvertGrants::GoodsOf(const std::string& id, std::int64_t amount) {
    std::vector<Goods> left;
    for (Goods goods : goods_) {
        const auto it = goods.find(id);
        if (it == goods.end() || it->second < amount) continue;
        it->second -= amount;
        left.push_back(std::move(goods));
    }
    if (left.empty()) return Backing::No("goods of the advert reward");
    goods_ = std::move(left);
    return Backing::Yes();
}

Backing AdvertGrants::Back(const GrantCommand& command, shared::SharedLogicCore& engine) {
    if (const auto* change = command.Signal<shared::ChangeItemCountSharedLogicSignal>()) {
        const std::string id = change->Id.ValueOr(std::string());
        // The open group's goods first: a case reward may hold advert currency itself.
        Backing goods = Backing::No("");
        // A case group opened by the currency alone has no goods yet; they are filled in when its
        // signal arrives.
        if (group_ == Group::Lobby || (group_ == Group::Case && signalTaken_)) {
            goods = GoodsOf(id, change->Amount);
            if (goods.answer == Backing::Answer::Backed) return goods;
        }
        // Only an amount of exactly 1 counts as the currency half of a case advert. Any other
        // amount has to be covered by the open group's goods.
        if (id == kAdvertCurrency && change->Amount == 1) return CaseAdvert(true, engine);
        return goods;
    }
    if (const auto* reward = command.Signal<shared::AdRewardSharedLogicSignal>()) {
        const std::string type = reward->Type.ValueOr(std::string());
        if (type != kCaseRewards) return Backing::No("advert outcome of a " + type + " reward");
        return CaseAdvert(false, engine);
    }
    if (command.Signal<shared::AdLobbyRewardSharedLogicSignal>()) return LobbyReward(command, engine);
    if (const auto* unlock = dynamic_cast<const S::ContractModule_UnlockSlot*>(command.read.record.get())) {
        if (!unlock->isAdsSlot) return Backing::No("");
        if (!Consume(true)) return Backing::No("skipped or finished advert outcome");
        // An unlocked slot brings no items, so the group is closed and later item changes cannot
        // draw on the goods of the one before.
        group_ = Group::None;
        goods_.clear();
        return Backing::Yes();
    }
    if (const auto* progress =
            dynamic_cast<const S::ChallengesModule_AddProgress*>(command.read.record.get())) {
        // An amount of 3 with two unstepped outcomes marks both and is then refused, while an
        // amount of 0 is backed without taking one.
        const auto& event = progress->challengeEvent;
        if (!event || event->ChallengeType != shared::ChallengeType::Ad || event->Amount < 0)
            return Backing::No("");
        // One step an outcome; what the step takes is given back if the batch is refused (it is not
        // committed).
        for (std::int32_t i = 0; i < event->Amount; ++i)
            if (!Step()) return Backing::No("skipped or finished advert outcome of Ad progress");
        return Backing::Yes();
    }
    return Backing::No("");
}

// Does nothing for a batch that used no outcome. Otherwise it writes each row with a mark set,
// including rows that were already half used when loaded, whose values may be unchanged. The marks
// are absolute values, so writing them again does no harm.
void AdvertGrants::Commit() {
    if (!store_ || !used_ || !outcomes_) return;
    for (const AdvertOutcomeStore::Stored& outcome : *outcomes_)
        if (outcome.consumed || outcome.stepped) store_->Use(outcome);
}

}  // namespace fox::peers
