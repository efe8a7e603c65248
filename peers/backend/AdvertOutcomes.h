#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "peers/backend/GrantCheck.h"
#include "runtime/Guid.h"

namespace SQLite {
class Database;
}

namespace fox::peers {

class ProfileStore;
namespace link {
class PeerVerifyKey;
}

// How a shown advert ended, as the advert network's signed token tells it.
enum class AdvertOutcome : std::int32_t { Failed = 0, Skipped = 1, Finished = 2 };

// The advert outcomes the advert network told the peer of, in the players' database: each token
// once, kept per player with its two uses (a grant group consumes it, an Ad challenge step steps it),
// at most kKeptPerPlayer not used up (the oldest go first). Every statement is bound.
class AdvertOutcomeStore {
public:
    static constexpr std::size_t kKeptPerPlayer = 16;

    struct Stored {
        std::string tokenId;
        AdvertOutcome outcome = AdvertOutcome::Failed;
        bool consumed = false;
        bool stepped = false;
    };

    explicit AdvertOutcomeStore(SQLite::Database& db);
    bool Known(const std::string& tokenId);
    // Keeps a watched advert's outcome; the unconsumed ones the player had beyond the cap are dropped.
    void Add(const std::string& tokenId, const rt::Guid& player, AdvertOutcome outcome,
             std::int64_t timeTicks, std::int64_t receivedTicks);
    // The player's outcomes not used up, oldest first.
    std::vector<Stored> Open(const rt::Guid& player);
    // In the caller's transaction: the one that stores the profile of the batch that used it.
    void Use(const Stored& outcome);

private:
    SQLite::Database& db_;
};

// The back-end's route "AdCompletion", the advert network's server callback: a JSON body {"token",
// "signature"} whose signature, by the advert key, verifies over the token's bytes, and whose token
// (JSON: playerId, placement "rewardedVideo", outcome "Failed", "Skipped" or "Finished", tokenId,
// time) names a player of the store and a token not told before. A skipped or finished advert is
// kept (a failed one backs nothing and is not); anything else is refused whole, logged
// "advert outcome refused: <reason>", and stored nowhere. Not thread-safe: the peer runs one handler
// at a time.
class AdvertOutcomeService {
public:
    static constexpr const char* kRoute = "AdCompletion";
    static constexpr const char* kPlacement = "rewardedVideo";
    static constexpr std::size_t kMaxBodyBytes = 4 * 1024;
    static constexpr std::size_t kMaxTokenIdLength = 64;

    struct Answer {
        int status = 200;
        std::string body;
    };

    // `key` null: every outcome is refused (the peer was given no advert key).
    AdvertOutcomeService(ProfileStore& players, const link::PeerVerifyKey* key,
                         std::function<std::int64_t()> nowTicks);

    Answer Take(const std::string& body);
    AdvertOutcomeStore& Store() { return store_; }

private:
    ProfileStore& players_;
    const link::PeerVerifyKey* key_;
    std::function<std::int64_t()> now_;
    AdvertOutcomeStore store_;
};

// Signed advert outcomes as the evidence of advert grants. Each grant group consumes one unconsumed
// outcome of the player, oldest first:
// - a case advert's: "CURRENCY_ADS" +1 and AdRewardSharedLogicSignal "Case", on a finished outcome,
//   then the goods of one of the "Case" rewards the rules offer (each entry at most its count);
// - a lobby reward's: AdLobbyRewardSharedLogicSignal of one "Lobby" reward with a claim left today,
//   on a skipped or finished outcome, then that reward's goods;
// - an advert contract slot's unlock, on a skipped or finished outcome.
// A group's goods follow it in the batch, before the next group. Apart from its group, each outcome
// backs one Ad challenge step, oldest first. What the batch used is marked with its accepted profile.
class AdvertGrants : public GrantEvidence {
public:
    AdvertGrants(AdvertOutcomeStore* store, const rt::Guid& player);

    Backing Back(const GrantCommand& command, shared::SharedLogicCore& engine) override;
    void Commit() override;

private:
    using Goods = std::map<std::string, std::int64_t>;
    enum class Group : std::uint8_t { None, Case, Lobby };

    // Takes the oldest outcome not consumed that is one of the accepted ones; false when there is none.
    bool Consume(bool skippedToo);
    // Takes the oldest outcome not stepped for an Ad challenge step.
    bool Step();
    std::vector<AdvertOutcomeStore::Stored>& Outcomes();
    Backing CaseAdvert(bool currency, shared::SharedLogicCore& engine);
    Backing LobbyReward(const GrantCommand& command, shared::SharedLogicCore& engine);
    Backing GoodsOf(const std::string& id, std::int64_t amount);

    AdvertOutcomeStore* store_;
    rt::Guid player_;
    std::optional<std::vector<AdvertOutcomeStore::Stored>> outcomes_;
    bool used_ = false;
    Group group_ = Group::None;
    bool currencyTaken_ = false;
    bool signalTaken_ = false;
    // What the open group may still grant: one of these.
    std::vector<Goods> goods_;
};

}  // namespace fox::peers
