#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "peers/backend/PeerDefinitions.h"
#include "peers/backend/PeerRequest.h"
#include "peers/backend/ProfileStore.h"
#include "peers/backend/PromoCodes.h"
#include "peers/backend/StoreReceipts.h"
#include "peers/backend/WarmEngines.h"
#include "peers/link/PeerSigningKey.h"
#include "platform/store/ScriptedStore.h"
#include "shared-logic/modules/promo/IPromoValidator.h"

namespace fox::peers {

class AdvertOutcomeStore;
class MatchReportStore;

// The back-end peer's players: login, definitions, command batches and social accounts, answered
// the way the client expects. A player belongs to the device it registered with: a player id alone
// opens no session. A batch is replayed with the shared rules over the stored profile; the profile
// is stored again only when the rules end with the state hash the client sent; the player's engine
// then stays warm for the next batch of the session. Not thread-safe: the peer runs one handler at
// a time.
class ProfileService {
public:
    // What the peer replays batches with, and what it takes.
    struct Rules {
        std::filesystem::path definitionsDir;
        std::int32_t definitionsVersion = 1;
        std::uint32_t sharedLogicCrc = 0;
        bool developerMode = false;
        // How many players' engines stay warm between the batches of their sessions; 0 builds one
        // for every batch.
        std::size_t warmEngines = 32;
        // The peer's clock as UTC ticks, which no command's time may lie more than 5 min past; the
        // system clock when unset.
        std::function<std::int64_t()> nowTicks;
        // The public half of the store key, which signs the store's receipts: without it no pack
        // bought for real money is granted. The app's package, which the receipts name.
        std::optional<link::PeerVerifyKey> storeKey;
        std::string storePackage = platform::store::ScriptedStore::kPackageName;
    };

    ProfileService(const std::filesystem::path& dataDir, const Rules& rules);

    // Loads the player the request names or creates one (a fresh id when it names none, else the
    // id it names), opens a new session and answers with the player's id, session, short id and
    // profile. A login needs the device's id (INCOMPLETE_REQUEST without one); a known player
    // opens only for the device it registered with (WRONG_SESSION otherwise, its session left as
    // it was).
    void Init(const PeerRequest& request, PeerReply& reply);
    // The definitions pages with their version.
    void Defs(const PeerRequest& request, PeerReply& reply);
    // Replays the batch, each command checked against the grant table (GrantCheck) as it runs.
    // Refusals carry the stored profile in ActualUserProfile: WRONG_SESSION (a session the player
    // had before; none for a session never issued to it or for no such player),
    // UNSUPPORTED_COMMANDS (commands of other rules or definitions versions than the peer's, or a
    // developer command while the peer is not in developer mode), LOST_COMMANDS (a gap after the
    // stored serial), WRONG_REQUEST_DATA (a grant without its evidence (a pack without a valid,
    // unused store receipt among them), a paid action without its charge, a command time before the last
    // accepted one or over 5 min ahead), HASH_CHECK_FAILED (with an S.HashMismatchInfo in DebugInfo). An
    // accepted batch stores its profile and spends its evidence (a store receipt's order among them) in one
    // transaction.
    void ProcessBatch(const PeerRequest& request, PeerReply& reply);
    // Reads a batch request's commands into `request.batch` (or its failure into `batchError`),
    // needing nothing of the service: the peer does it before it takes the handlers' lock, so a large
    // batch holds up no other request. A batch's plain length is at most kMaxBatchExpansion times
    // its compressed length.
    static void DecodeBatch(PeerRequest& request);
    static constexpr std::size_t kMaxBatchExpansion = 32;
    // Binds a social account to the player of the current session (S.SetFacebookIdResponse, plain):
    // success when the account is free or already the player's; a conflict names the player that
    // holds it. `Forced` takes over only an account whose player no longer exists.
    void SetSocialId(const PeerRequest& request, PeerReply& reply);
    // The player a social account is bound to (S.GetProfileByFacebookIdResponse, plain); the
    // profile only when it is the asking player's own.
    void ProfileBySocialId(const PeerRequest& request, PeerReply& reply);

    // What identifies a device to the store: a hash of its id, so that the database holds no
    // credential in the clear.
    static rt::Bytes DeviceHash(const std::string& deviceId);

    // The match reports the battle grants spend; without, every battle grant is refused.
    void UseMatchReports(MatchReportStore* reports) { reports_ = reports; }
    // The advert network's outcomes the advert grants use; without, every advert grant is refused.
    void UseAdvertOutcomes(AdvertOutcomeStore* adverts) { adverts_ = adverts; }

    // The player of the request's current session; WRONG_SESSION otherwise.
    ProfileStore::Player SessionPlayer(const S::Request& header);
    // "Promo": activates the code of the request's UsePromo for the session's player and answers with
    // an S.UsePromoResponse (MessagePack) in the reply's data (PromoCodes::Activate).
    void UsePromo(const PeerRequest& request, PeerReply& reply);

    PeerDefinitions& Definitions() { return definitions_; }
    ProfileStore& Store() { return store_; }
    PromoCodes& Promos() { return promos_; }
    const WarmEngines& Engines() const { return engines_; }

private:
    // A new player's profile as stored at its creation.
    rt::Bytes NewProfile(const rt::Guid& player);

    Rules rules_;
    PeerDefinitions definitions_;
    ProfileStore store_;
    PromoCodes promos_;
    // Registered in every engine's rules, which it outlives.
    std::shared_ptr<shared::IPromoValidator> promoValidator_;
    WarmEngines engines_;
    RedeemedReceipts receipts_;
    MatchReportStore* reports_ = nullptr;
    AdvertOutcomeStore* adverts_ = nullptr;
};

}  // namespace fox::peers
