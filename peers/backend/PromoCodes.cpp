/*
 * Issues promo codes, lets players activate them within two limits, and marks activations as
 * redeemed once their reward is taken. Activate records a row and hands back the code's function
 * and parameter, but redeems nothing. Redeeming takes three calls in order: Redeemable checks,
 * Claim notes the use in memory, and CommitClaims writes it to the database. Pending claims count
 * in the check, so one activation cannot serve two uses before the commit.
 */
#include "peers/backend/PromoCodes.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <SQLiteCpp/SQLiteCpp.h>

#include "peers/backend/ProfileStore.h"
#include "platform/codec/JsonReader.h"
#include "shared-logic/rules/TypeFinder.h"
#include "shared-logic/signals/ChangeItemCountSharedLogicSignal.h"
#include "shared-logic/signals/SharedLogicSignals.h"
#include "shared-logic/signals/UnlockItemSharedLogicSignal.h"

namespace fox::peers {

namespace {

// A promo file is a short list written by hand.
constexpr std::uintmax_t kMaxPromoFileBytes = 1024 * 1024;

// A missing name and a value of another type fail alike. An empty text passes here; Issue refuses
// it for the code itself.
std::string PromoTextOf(const nlohmann::json& row, const char* name) {
    const auto it = row.find(name);
    if (it == row.end() || !it->is_string())
        throw std::invalid_argument(std::string("a promo code row needs the text ") + name);
    return it->get<std::string>();
}

// Reads 64 bits and checks the range before narrowing, so 2147483648 is refused instead of turning
// negative. A number written as 2.0 is a float to the parser and is refused too.
std::int32_t PromoLimitOf(const nlohmann::json& row, const char* name) {
    const auto it = row.find(name);
    if (it == row.end() || !it->is_number_integer())
        throw std::invalid_argument(std::string("a promo code row needs the whole number ") + name);
    const auto value = it->get<std::int64_t>();
    if (value < 1 || value > INT32_MAX)
        throw std::invalid_argument(std::string("a promo code's ") + name + " lies outside 1.." +
                                    std::to_string(INT32_MAX));
    return static_cast<std::int32_t>(value);
}

}  // namespace

PromoCodes::PromoCodes(SQLite::Database& db) : db_(db) {
    db_.exec(
        "create table if not exists PromoCode ("
        " Code text primary key,"
        " Function text not null,"
        " Parameter text not null,"
        " UsesPerPlayer integer not null,"
        " UsesInAll integer not null)");
    // One row per activation, with no unique key, since a code may allow a player several.
    // Redeemed stays null until CommitClaims writes the time.
    db_.exec(
        "create table if not exists PromoActivation ("
        " Code text not null,"
        " PlayerId blob not null,"
        " Activated integer not null,"
        " Redeemed integer)");
    // Code comes first, so the index serves both the count over all players and the count for one.
    db_.exec("create index if not exists PromoActivationByCode on PromoActivation (Code, PlayerId)");
}

// The table from signal names to types is built on the first call and kept. The check compares the
// type found, not the text, and an unknown name finds none and is refused.
bool PromoCodes::OnWhitelist(std::string_view function) {
    static const auto signals =
        shared::TypeFinder::FindPossibleSignals(shared::SharedLogicSignals::Classes());
    const rt::Type* const* found = signals.TryGetValue(std::string(function));
    return found && (*found == &shared::ChangeItemCountSharedLogicSignal::StaticType() ||
                     *found == &shared::UnlockItemSharedLogicSignal::StaticType());
}

// All checks run before the write, so a refused code leaves its earlier row as it was.
void PromoCodes::Issue(const Code& code) {
    if (code.code.empty() || code.code.size() > kMaxCodeLength)
        throw std::invalid_argument("a promo code has 1 to " + std::to_string(kMaxCodeLength) +
                                    " characters");
    if (!OnWhitelist(code.function))
        throw std::invalid_argument("promo code " + code.code + ": " + code.function +
                                    " is no item count change or unlock");
    if (code.usesPerPlayer < 1 || code.usesInAll < 1)
        throw std::invalid_argument("promo code " + code.code + ": its limits must be 1 or more");
    // Issuing a code again replaces its terms but keeps its activations, which count against the
    // new limits: a code with 40 activations reissued with UsesInAll 30 answers LIMIT_MAX to a
    // player still under the personal limit. Redeemable compares with the new function and
    // parameter, also for activations made before.
    SQLite::Statement upsert(db_,
                             "insert into PromoCode (Code, Function, Parameter, UsesPerPlayer, UsesInAll)"
                             " values (?, ?, ?, ?, ?) on conflict (Code) do update set"
                             " Function = excluded.Function, Parameter = excluded.Parameter,"
                             " UsesPerPlayer = excluded.UsesPerPlayer, UsesInAll = excluded.UsesInAll");
    upsert.bind(1, code.code);
    upsert.bind(2, code.function);
    upsert.bind(3, code.parameter);
    upsert.bind(4, code.usesPerPlayer);
    upsert.bind(5, code.usesInAll);
    upsert.exec();
}

// All or nothing: every row is parsed before the transaction opens, and a row that Issue refuses
// rolls back those before it. When a code appears twice, the later row wins.
void PromoCodes::IssueFromFile(const std::filesystem::path& file) {
    std::error_code error;
    // The error_code form does not throw for a missing file, so that case ends in the same message
    // as the others. The size is checked before any content is read.
    const auto size = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    if (error || !in || size > kMaxPromoFileBytes) throw std::runtime_error("cannot read " + file.string());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    nlohmann::json rows;
    try {
        rows = platform::ParseUntrustedJson(text);
    } catch (const std::exception& e) {
        throw std::runtime_error("cannot read " + file.string() + ": " + e.what());
    }
    if (!rows.is_array()) throw std::runtime_error("cannot read " + file.string() + ": not a list of codes");
    std::vector<Code> codes;
    for (const auto& row : rows) {
        if (!row.is_object()) throw std::invalid_argument("a promo code row is an object");
        codes.push_back(Code{PromoTextOf(row, "Code"), PromoTextOf(row, "Function"),
                             PromoTextOf(row, "Parameter"), PromoLimitOf(row, "UsesPerPlayer"),
                             PromoLimitOf(row, "UsesInAll")});
    }
    SQLite::Transaction transaction(db_);
    for (const Code& code : codes) Issue(code);
    transaction.commit();
}

std::optional<PromoCodes::Code> PromoCodes::Find(std::string_view code) {
    SQLite::Statement query(
        db_, "select Function, Parameter, UsesPerPlayer, UsesInAll from PromoCode where Code = ?");
    query.bind(1, std::string(code));
    if (!query.executeStep()) return std::nullopt;
    return Code{std::string(code), query.getColumn(0).getString(), query.getColumn(1).getString(),
                query.getColumn(2).getInt(), query.getColumn(3).getInt()};
}

// A null player counts over all players. The code is the first placeholder in every variant, so
// the player, when given, is the second.
int PromoCodes::Activations(const rt::Guid* player, std::string_view code, bool unredeemedOnly) {
    std::string sql = "select count(*) from PromoActivation where Code = ?";
    if (player) sql += " and PlayerId = ?";
    if (unredeemedOnly) sql += " and Redeemed is null";
    SQLite::Statement query(db_, sql);
    query.bind(1, std::string(code));
    if (player) ProfileStore::BindPlayerId(query, 2, *player);
    // A count gives one row even when nothing matches, so the result of the step needs no check.
    query.executeStep();
    return query.getColumn(0).getInt();
}

// Counts uses claimed but not yet committed, which the database still shows as unredeemed.
int PromoCodes::ClaimsOf(const rt::Guid& player, std::string_view code) const {
    return static_cast<int>(std::count_if(claims_.begin(), claims_.end(), [&](const Claimed& c) {
        return c.player == player && c.code == code;
    }));
}

// The player's own limit is tested before the overall one. With UsesPerPlayer 1 and UsesInAll 2,
// player A gets ACTIVATED, then ALREADY; B gets ACTIVATED; C gets LIMIT_MAX. The counts and the
// insert are separate statements, so the limits rely on handlers running one at a time.
S::UsePromoResponse PromoCodes::Activate(const rt::Guid& player, std::string_view code,
                                         std::int64_t nowTicks) {
    S::UsePromoResponse answer;
    answer.PromoCode = std::string(code);
    // A code longer than any that Issue accepts is answered as unknown without a query.
    const std::optional<Code> issued = code.size() <= kMaxCodeLength ? Find(code) : std::nullopt;
    if (!issued) {
        answer.PromoResponseCode = S::PromoCodeResponseCode::NO_PROMO;
        return answer;
    }
    // Redeemed activations count too, so taking the reward does not free a use.
    if (Activations(&player, code, false) >= issued->usesPerPlayer) {
        answer.PromoResponseCode = S::PromoCodeResponseCode::ALREADY;
        return answer;
    }
    if (Activations(nullptr, code, false) >= issued->usesInAll) {
        answer.PromoResponseCode = S::PromoCodeResponseCode::LIMIT_MAX;
        return answer;
    }
    SQLite::Statement insert(db_, "insert into PromoActivation (Code, PlayerId, Activated) values (?, ?, ?)");
    insert.bind(1, issued->code);
    ProfileStore::BindPlayerId(insert, 2, player);
    insert.bind(3, static_cast<std::int64_t>(nowTicks));
    insert.exec();
    answer.PromoResponseCode = S::PromoCodeResponseCode::ACTIVATED;
    answer.Function = issued->function;
    answer.Parameter = issued->parameter;
    return answer;
}

// The function and parameter must equal the issued ones exactly, so an activation pays out only
// what its code promises.
bool PromoCodes::Redeemable(const rt::Guid& player, std::string_view code, std::string_view function,
                            std::string_view parameter) {
    if (code.empty() || code.size() > kMaxCodeLength || !OnWhitelist(function)) return false;
    const std::optional<Code> issued = Find(code);
    if (!issued || issued->function != function || issued->parameter != parameter) return false;
    // Strictly more: with two unredeemed activations and one claim, 2 > 1 allows another use;
    // after the second claim, 2 > 2 refuses.
    return Activations(&player, code, true) > ClaimsOf(player, code);
}

// Checks nothing itself, so call it only after Redeemable has agreed, once for each use.
void PromoCodes::Claim(const rt::Guid& player, std::string_view code) {
    claims_.push_back(Claimed{player, std::string(code)});
}

// Opens no transaction, so the caller needs one around it if the redemptions are to stand or fall
// with the profile they paid into.
void PromoCodes::CommitClaims(std::int64_t nowTicks) {
    for (const Claimed& claim : claims_) {
        // Redeems the oldest open activation, exactly one row per claim. Two claims on the same
        // code take two rows, since the first is no longer null when the second looks.
        SQLite::Statement redeem(db_,
                                 "update PromoActivation set Redeemed = ? where rowid = (select rowid from"
                                 " PromoActivation where Code = ? and PlayerId = ? and Redeemed is null"
                                 " order by rowid limit 1)");
        redeem.bind(1, static_cast<std::int64_t>(nowTicks));
        redeem.bind(2, claim.code);
        ProfileStore::BindPlayerId(redeem, 3, claim.player);
        redeem.exec();
    }
    // Reached only when every update went through; if one throws, the claims are still listed.
    claims_.clear();
}

}  // namespace fox::peers
