#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "peers/backend/AdvertOutcomes.h"
#include "peers/backend/BackendFault.h"
#include "peers/backend/ConflictService.h"
#include "peers/backend/MatchReportService.h"
#include "peers/backend/PeerRequest.h"
#include "peers/backend/ProfileService.h"
#include "peers/backend/ServerInbox.h"
#include "peers/http/HttpServer.h"
#include "peers/link/PeerLinkRoutes.h"
#include "peers/link/PeerSigningKey.h"

namespace fox::peers {

class PlayerProfileService;
class PlayerProfileStore;

// The back-end the client talks to, as a small HTTP server on a loopback port: POST <base>/<name>
// with a signed S.DataCollection, answered with status 200 and an S.DataCollection in the compressed
// form. Requests are routed by name to handlers; a body whose signature does not match is answered
// with BAD_SIGNATURE. Faults can be scripted for tests. Handlers run on the server's threads, one
// at a time. The default routes keep the players' profiles in SQLite and replay command batches
// with the shared rules (ProfileService).
class BackendPeer {
public:
    struct Options {
        int port = 0;                   // 0: an ephemeral port
        std::filesystem::path dataDir;  // where the peer keeps its database; in memory when empty
        // The definitions pages the peer serves and runs the rules with; none when empty.
        std::filesystem::path definitionsDir;
        // The versions the peer's rules and definitions are built at: a batch of commands made at
        // others is refused (UNSUPPORTED_COMMANDS), since the peer cannot replay them.
        std::int32_t definitionsVersion = 1;
        std::uint32_t sharedLogicCrc = 0;
        // Whether commands that only developer tools send (give all, unlock all...) are replayed; a
        // batch holding one is refused otherwise (UNSUPPORTED_COMMANDS).
        bool developerMode = false;
        // How many players' rules engines stay warm between batches (ProfileService::Rules).
        std::size_t warmEngines = ProfileService::Rules{}.warmEngines;
        std::string basePath = "/api";
        std::size_t maxBodyBytes = 8u * 1024u * 1024u;
        // Deadlines and connection caps; the body limit is maxBodyBytes.
        http::HttpServerOptions http;
        // How many of the latest requests received() keeps, and how many bytes of payload they may
        // hold together (the oldest go first). For tests; a serving peer keeps none.
        std::size_t receivedCount = 256;
        std::size_t receivedBytes = 16u * 1024u * 1024u;
        // The peer's clock as UTC ticks (100 ns since 0001-01-01); the system clock when unset.
        std::function<std::int64_t()> nowTicks;
        // The match host's public key: the peers' route (peerRoutes) takes only what it signed, and
        // refuses everything without it.
        std::optional<link::PeerVerifyKey> matchHostKey;
        // The public half of the store key, which signs the store stand-in's receipts: packs bought
        // for real money are granted only with a receipt it verifies (ProfileService::Rules).
        std::optional<link::PeerVerifyKey> storeKey;
        std::string storePackage = ProfileService::Rules{}.storePackage;
        // The public half of the advert key, which signs the advert network's outcomes: the route
        // "AdCompletion" takes only what it signed, and advert rewards are granted only on those.
        std::optional<link::PeerVerifyKey> adsKey;
        // The global conflict served as the current one (ConflictService); none when empty.
        std::filesystem::path conflictDefinition;
        // The promo codes issued at start (PromoCodes::IssueFromFile); none when empty.
        std::filesystem::path promoCodesFile;
    };
    using Handler = std::function<void(const PeerRequest&, PeerReply&)>;

    // Options for the peer of a content folder: its definitions pages, its promo codes
    // ("Config/PromoCodes.json", when there is one), and the versions its "sharedConfig.json" stamps
    // the client with. std::runtime_error when that file cannot be read.
    static Options ContentOptions(const std::filesystem::path& content);

    BackendPeer();
    explicit BackendPeer(Options options);
    ~BackendPeer();
    BackendPeer(const BackendPeer&) = delete;
    BackendPeer& operator=(const BackendPeer&) = delete;

    // Binds 127.0.0.1 for this peer alone and serves on threads of its own; returns the port. Throws
    // when it cannot bind, a port another program listens on included.
    int Start();
    // Releases held replies and stops serving; the destructor does it too.
    void Stop();
    int port() const { return port_; }
    // "http://127.0.0.1:<port><basePath>", the client's DynamicURL.
    std::string baseUrl() const;
    const Options& options() const { return options_; }

    // A handler for a request name; replaces an earlier one.
    void Route(const std::string& method, Handler handler);

    // From now on the peer serves `newer` and runs the rules with it, and every reply to a client
    // that holds an older version carries it (std::invalid_argument when it is not newer).
    void PublishDefinitions(const S::DefsData& newer);
    // The players, for tests to look at; not while requests are being served.
    ProfileService& profiles() { return *profiles_; }

    void AddFault(BackendFault fault);
    void ClearFaults();
    // Lets replies held by a Delay fault go now.
    void ReleaseHeld();
    // How many replies are being held by a Delay fault right now.
    int heldCount() const;

    // The latest requests whose signature matched and whose header could be read, in arrival
    // order, as many as Options::receivedCount and receivedBytes allow.
    std::vector<PeerRequest> received() const;
    // Requests answered with BAD_SIGNATURE.
    int badSignatureCount() const;

    // The HTTP server, for tests of its deadlines.
    http::HttpServer& server() { return *server_; }

    // The routes other peers call over their authenticated route ("MatchReport"...); a Delay or
    // Status fault naming a route applies there too.
    link::PeerLinkRoutes& peerRoutes() { return *peer_routes_; }
    // The global conflict's calls; not while requests are being served.
    ConflictService& conflicts() { return *conflicts_; }
    // The match reports taken; not while requests are being served.
    MatchReportService& matchReports() { return *reports_; }
    // The advert outcomes told; not while requests are being served.
    AdvertOutcomeService& advertOutcomes() { return *adverts_; }
    // A player's unspent reports, also while requests are being served.
    std::vector<MatchReportStore::Stored> UnspentReports(const rt::Guid& player);
    // Leaves a message of `type` (its record as JSON) for the player's next "GetServerInbox", and how
    // many wait; both also while requests are being served.
    void LeaveMail(const rt::Guid& player, std::string type, std::string json);
    std::size_t MailCount(const rt::Guid& player);
    // Issues a promo code, or replaces its bonus and limits (PromoCodes::Issue); also while requests
    // are being served.
    void IssuePromo(const PromoCodes::Code& code);

private:
    void Route(const http::HttpRequest& req, http::HttpResponse& res);
    void Serve(const http::HttpRequest& req, http::HttpResponse& res, const std::string& method);
    void ServePeer(const http::HttpRequest& req, http::HttpResponse& res, const std::string& route);
    void ServeAdvertOutcome(const http::HttpRequest& req, http::HttpResponse& res);
    // `namedOnly`: a fault for any request does not count.
    bool TakeFault(const std::string& method, BackendFault& out, bool namedOnly = false);
    void HoldReply(std::chrono::milliseconds delay);
    static void WriteReply(http::HttpResponse& res, const PeerReply& reply);
    void Keep(const PeerRequest& request);
    void InstallDefaultRoutes();

    Options options_;
    std::unique_ptr<http::HttpServer> server_;
    int port_ = 0;

    mutable std::mutex mutex_;  // routes, faults, records, held replies
    std::condition_variable held_cv_;
    std::uint64_t release_epoch_ = 0;
    bool stopping_ = false;
    int held_ = 0;
    std::mutex handler_mutex_;  // one handler at a time
    std::map<std::string, Handler, std::less<>> routes_;
    std::vector<BackendFault> faults_;
    std::deque<PeerRequest> received_;
    std::size_t received_bytes_ = 0;
    int bad_signatures_ = 0;
    std::unique_ptr<ProfileService> profiles_;                      // under handler_mutex_
    std::unique_ptr<MatchReportService> reports_;                   // under handler_mutex_
    std::unique_ptr<AdvertOutcomeService> adverts_;                 // under handler_mutex_
    std::unique_ptr<PlayerProfileStore> player_profiles_;           // under handler_mutex_
    std::unique_ptr<PlayerProfileService> player_profile_service_;  // under handler_mutex_
    std::unique_ptr<ConflictService> conflicts_;                    // under handler_mutex_
    ServerInbox inbox_;                                             // under handler_mutex_
    std::unique_ptr<link::PeerLinkRoutes> peer_routes_;
};

}  // namespace fox::peers
