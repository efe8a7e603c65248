#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/records/UsePromoResponse.h"
#include "runtime/Guid.h"

namespace SQLite {
class Database;
}

namespace fox::peers {

// The promo codes the back-end peer hands out, in the players' database (ProfileStore's): each code
// with the bonus it gives (a rules function and its parameter) and how often it may be activated, by
// one player and in all. "Promo" activates a code for a player; the player's next batch may redeem
// each activation once with exactly that function and parameter (PromoCodeEvidence, PromoValidator).
// Only bonuses on the whitelist are issued: an item count change or an unlock. Every statement is
// bound.
class PromoCodes {
public:
    struct Code {
        std::string code;
        std::string function;
        std::string parameter;
        std::int32_t usesPerPlayer = 1;
        std::int32_t usesInAll = 1;
    };
    // A code longer than this is no code the peer issues.
    static constexpr std::size_t kMaxCodeLength = 64;

    explicit PromoCodes(SQLite::Database& db);

    // Adds the code or replaces its bonus and limits; the activations so far stay.
    // std::invalid_argument for an empty or too long code, a bonus off the whitelist or a limit below 1.
    void Issue(const Code& code);
    // Issues every code of a JSON array of {"Code", "Function", "Parameter", "UsesPerPlayer",
    // "UsesInAll"}; std::runtime_error naming the file when it cannot be read, and
    // std::invalid_argument for a row Issue refuses.
    void IssueFromFile(const std::filesystem::path& file);
    std::optional<Code> Find(std::string_view code);

    // The answer to a player's "Promo": NO_PROMO for a code never issued, ALREADY once the player has
    // activated it as often as a player may, LIMIT_MAX once it has been activated as often as it may
    // be; else ACTIVATED with the code's bonus, kept as the player's until redeemed.
    S::UsePromoResponse Activate(const rt::Guid& player, std::string_view code, std::int64_t nowTicks);

    // Whether the player holds an activation of `code` for exactly this bonus that neither an earlier
    // batch nor this one (Claim) has redeemed.
    bool Redeemable(const rt::Guid& player, std::string_view code, std::string_view function,
                    std::string_view parameter);
    // The batch being replayed redeems one of the player's activations of the code.
    void Claim(const rt::Guid& player, std::string_view code);
    // Writes the batch's redemptions, in the caller's transaction (the one that stores its profile).
    void CommitClaims(std::int64_t nowTicks);
    // Forgets the claims of a batch that was not stored, or that has been.
    void DropClaims() { claims_.clear(); }

    // Whether the function names a bonus the peer issues: a rules signal of an item count change or
    // an unlock, by one of its console names.
    static bool OnWhitelist(std::string_view function);

private:
    struct Claimed {
        rt::Guid player;
        std::string code;
    };
    int Activations(const rt::Guid* player, std::string_view code, bool unredeemedOnly);
    int ClaimsOf(const rt::Guid& player, std::string_view code) const;

    SQLite::Database& db_;
    std::vector<Claimed> claims_;
};

}  // namespace fox::peers
