/*
 * Turns each POST into a reply: the private Route checks method and path and passes the name to
 * the peers' routes, the advert route or Serve, which finds a handler, plays a scripted fault,
 * checks the signature, decodes the body, runs the handler and packs its answer. Two locks split
 * the shared state: mutex_ is held briefly for routes, faults, records and held replies,
 * handler_mutex_ for as long as a handler uses the services. The code here releases one before it
 * takes the other, so a slow handler does not block AddFault or heldCount. The constructor builds
 * the services in order of dependence, and requests are served only after Start.
 */
#include "peers/backend/BackendPeer.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "backend/config/SharedConfig.h"
#include "backend/records/DataCollection.h"
#include "backend/records/ResponseException.h"
#include "backend/signing/MessageCoder.h"
#include "peers/backend/PlayerLoadoutService.h"
#include "peers/backend/PlayerProfileService.h"
#include "peers/backend/PlayerProfileStore.h"
#include "peers/backend/RoomSessionService.h"
#include "peers/link/PlayerLoadoutsRequest.h"
#include "peers/link/RoomSessionRequest.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/DateTime.h"
#include "runtime/Guid.h"

namespace fox::peers {

namespace {

using platform::LZ4MessagePackSerializer;
using platform::MessagePackSerializer;

// An empty path passes too, which puts the request names right under "/". "/api" passes, while
// "/a.b" or "/api?x" does not.
bool IsPlainPath(const std::string& path) {
    return std::all_of(path.begin(), path.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
               c == '_' || c == '-';
    });
}

}  // namespace

// Only sharedConfig.json must be readable here. The definitions folder and the conflict file are
// set without a look at whether they exist.
BackendPeer::Options BackendPeer::ContentOptions(const std::filesystem::path& content) {
    Options options;
    options.definitionsDir = content / "definitions";
    options.conflictDefinition = content / "GlobalConflict" / "GlobalConflict.json";
    const std::filesystem::path file = content / "sharedConfig.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto stamps = backend::SharedConfig::FromJsonText(text);
    options.definitionsVersion = static_cast<std::int32_t>(stamps->DefinitionsVersion);
    options.sharedLogicCrc = stamps->SharedLogicCrc;
    if (const auto promos = content / "Config" / "PromoCodes.json"; std::filesystem::exists(promos))
        options.promoCodesFile = promos;
    return options;
}

BackendPeer::BackendPeer() : BackendPeer(Options{}) {}

// Opens no port. The clock is filled in first because the services below are handed it, and
// profiles_ is made before the services that work on its store. A base path with other characters
// throws before anything is built.
BackendPeer::BackendPeer(Options options) : options_(std::move(options)) {
    if (!options_.nowTicks) options_.nowTicks = [] { return rt::DateTime::UtcNow().Ticks(); };
    if (!IsPlainPath(options_.basePath))
        throw std::invalid_argument("base path may hold letters, digits, '/', '_' and '-' only");
    // Works on a copy: maxBodyBytes replaces the body limit given in options_.http, while
    // options() still shows what the caller passed.
    http::HttpServerOptions http = options_.http;
    http.limits.maxBodyBytes = options_.maxBodyBytes;
    server_ = std::make_unique<http::HttpServer>(
        "back-end peer", http,
        [this](const http::HttpRequest& req, http::HttpResponse& res) { Route(req, res); });
    // The folder has to exist before ProfileService is given it. An empty dataDir means a database
    // in memory, so there is nothing to create.
    if (!options_.dataDir.empty()) std::filesystem::create_directories(options_.dataDir);
    ProfileService::Rules rules;
    rules.definitionsDir = options_.definitionsDir;
    rules.definitionsVersion = options_.definitionsVersion;
    rules.sharedLogicCrc = options_.sharedLogicCrc;
    rules.developerMode = options_.developerMode;
    rules.warmEngines = options_.warmEngines;
    rules.nowTicks = options_.nowTicks;
    rules.storeKey = options_.storeKey;
    rules.storePackage = options_.storePackage;
    profiles_ = std::make_unique<ProfileService>(options_.dataDir, rules);
    if (!options_.promoCodesFile.empty()) profiles_->Promos().IssueFromFile(options_.promoCodesFile);
    reports_ = std::make_unique<MatchReportService>(profiles_->Store(), options_.nowTicks);
    // The two services need each other's stores, so this link is made once both exist. The pointer
    // is borrowed; reports_ keeps owning its store.
    profiles_->UseMatchReports(&reports_->Store());
    // The key goes in as a pointer into options_, or null when none was given. options_ is
    // declared first and so destroyed last, which keeps the pointer valid for as long as adverts_
    // lives.
    adverts_ = std::make_unique<AdvertOutcomeService>(
        profiles_->Store(), options_.adsKey ? &*options_.adsKey : nullptr, options_.nowTicks);
    profiles_->UseAdvertOutcomes(&adverts_->Store());
    player_profiles_ = std::make_unique<PlayerProfileStore>(profiles_->Store().Database());
    player_profile_service_ = std::make_unique<PlayerProfileService>(profiles_->Store(), *player_profiles_);
    // Written without mutex_, since no request can arrive before Start. InstallDefaultRoutes uses
    // other names and leaves this entry alone.
    routes_["PlayerProfile"] = [this](const PeerRequest& request, PeerReply& reply) {
        player_profile_service_->Answer(request, reply);
    };
    ConflictService::Options conflictOptions;
    conflictOptions.definitionFile = options_.conflictDefinition;
    conflictOptions.developerMode = options_.developerMode;
    conflictOptions.nowTicks = options_.nowTicks;
    conflicts_ = std::make_unique<ConflictService>(*profiles_, conflictOptions);
    peer_routes_ = std::make_unique<link::PeerLinkRoutes>(options_.matchHostKey, options_.nowTicks);
    peer_routes_->Route(link::MatchReport::Route,
                        [this](const rt::Bytes& body) { return reports_->Take(body); });
    // These handlers take no lock of their own; ServePeer hands handler_mutex_ to the peer routes
    // for that.
    peer_routes_->Route(link::PlayerLoadoutsRequest::Route, [this](const rt::Bytes& body) {
        return PlayerLoadoutService::Answer(profiles_->Store(), body);
    });
    peer_routes_->Route(link::RoomSessionRequest::Route, [this](const rt::Bytes& body) {
        return RoomSessionService::Answer(profiles_->Store(), body);
    });
    InstallDefaultRoutes();
}

// Stopping here comes before the members are destroyed. They go in reverse order, so the services
// would vanish before server_, while its threads could still be calling them.
BackendPeer::~BackendPeer() {
    Stop();
}

// port_ is set only when the server has started, so a Start that throws leaves it 0 and can be
// tried again, and a second call just returns the bound port.
int BackendPeer::Start() {
    if (port_ != 0) return port_;
    port_ = server_->Start(options_.port);
    return port_;
}

// The held replies are woken before the server stops; otherwise a thread in HoldReply would sleep
// out its delay, 60 s by default. stopping_ stays set, so later holds end at once.
void BackendPeer::Stop() {
    {
        // The flag changes under the lock, so a thread that has just tested it and is about to
        // sleep cannot miss the wake-up.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    held_cv_.notify_all();
    server_->Stop();
}

std::string BackendPeer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + options_.basePath;
}

// May be called while requests are served: Serve copies the handler under the same lock, so a
// request that already has its copy finishes with the old one. Names of peer routes and of the
// advert route are matched earlier and do not reach a handler set here.
void BackendPeer::Route(const std::string& method, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[method] = std::move(handler);
}

// Waits for the running handler, so the definitions do not change in the middle of a batch.
// Neither this nor the methods down to IssuePromo may be called from inside a handler: it already
// holds handler_mutex_, which is not recursive.
void BackendPeer::PublishDefinitions(const S::DefsData& newer) {
    std::lock_guard lock(handler_mutex_);
    profiles_->Definitions().Publish(newer);
}

std::vector<MatchReportStore::Stored> BackendPeer::UnspentReports(const rt::Guid& player) {
    std::lock_guard lock(handler_mutex_);
    return reports_->Store().Unspent(player);
}

void BackendPeer::LeaveMail(const rt::Guid& player, std::string type, std::string json) {
    std::lock_guard lock(handler_mutex_);
    inbox_.Leave(player, std::move(type), std::move(json));
}

std::size_t BackendPeer::MailCount(const rt::Guid& player) {
    std::lock_guard lock(handler_mutex_);
    return inbox_.Count(player);
}

void BackendPeer::IssuePromo(const PromoCodes::Code& code) {
    std::lock_guard lock(handler_mutex_);
    profiles_->Promos().Issue(code);
}

// The order of adding matters: TakeFault plays the first fault that matches.
void BackendPeer::AddFault(BackendFault fault) {
    std::lock_guard lock(mutex_);
    faults_.push_back(std::move(fault));
}

void BackendPeer::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

// A counter, not a flag, so nothing has to be reset: replies held now see the number change, while
// a later hold starts from the new number and waits as usual.
void BackendPeer::ReleaseHeld() {
    {
        std::lock_guard lock(mutex_);
        ++release_epoch_;
    }
    held_cv_.notify_all();
}

int BackendPeer::heldCount() const {
    std::lock_guard lock(mutex_);
    return held_;
}

// Returns a copy, so the caller can read it while new requests are recorded and old ones dropped.
std::vector<PeerRequest> BackendPeer::received() const {
    std::lock_guard lock(mutex_);
    return std::vector<PeerRequest>(received_.begin(), received_.end());
}

namespace {

// Counts the two payloads alone, a missing one as 0; the name and the header are left out of the
// receivedBytes limit.
std::size_t PayloadBytes(const PeerRequest& request) {
    return (request.data ? request.data->size() : 0) + (request.state ? request.state->size() : 0);
}

}  // namespace

// Drops the oldest requests until both limits hold. With 16 MiB allowed, a third request of 6 MiB
// makes 18, so the first goes and 12 remain. The newest stays even when it alone is over the byte
// limit. A receivedCount of 0 records nothing.
void BackendPeer::Keep(const PeerRequest& request) {
    if (options_.receivedCount == 0) return;
    std::lock_guard lock(mutex_);
    received_.push_back(request);
    received_bytes_ += PayloadBytes(request);
    while (received_.size() > options_.receivedCount ||
           (received_.size() > 1 && received_bytes_ > options_.receivedBytes)) {
        // Subtracted before the pop, while the front request can still be measured.
        received_bytes_ -= PayloadBytes(received_.front());
        received_.pop_front();
    }
}

int BackendPeer::badSignatureCount() const {
    std::lock_guard lock(mutex_);
    return bad_signatures_;
}

// Takes the first fault that fits and uses up one of its times. With times = 2 the first call
// leaves 1, and the second brings it to 0 and erases the fault; a negative count is never lowered.
// With namedOnly, a fault with an empty name is passed over.
bool BackendPeer::TakeFault(const std::string& method, BackendFault& out, bool namedOnly) {
    std::lock_guard lock(mutex_);
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if ((namedOnly || !it->method.empty()) && it->method != method) continue;
        // Copied before the erase below, which would destroy the fault.
        out = *it;
        if (it->times > 0 && --it->times == 0) faults_.erase(it);
        return true;
    }
    return false;
}

// The wait gives mutex_ up, so faults can be added and ReleaseHeld called meanwhile. Callers come
// here before taking handler_mutex_: other requests are still handled, and the held one runs its
// handler only after the wait.
void BackendPeer::HoldReply(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex_);
    const auto epoch = release_epoch_;
    ++held_;
    held_cv_.wait_for(lock, delay, [&] { return stopping_ || release_epoch_ != epoch; });
    --held_;
}

// Packs in two layers: the response record is serialized on its own, and its bytes become a field
// of the collection, which is serialized again. The HTTP status is 200 for error codes too, since
// the code travels inside the record.
void BackendPeer::WriteReply(http::HttpResponse& res, const PeerReply& reply) {
    auto collection = std::make_shared<S::DataCollection>();
    collection->Response = LZ4MessagePackSerializer::Serialize(reply.response);
    collection->Data = reply.data;
    const auto body = LZ4MessagePackSerializer::Serialize(collection);
    res.status = 200;
    res.contentType = "application/octet-stream";
    res.body.assign(reinterpret_cast<const char*>(body.data()), body.size());
}

void BackendPeer::Route(const http::HttpRequest& req, http::HttpResponse& res) {
    // POST <base>/<name>, the name of letters, digits and '_'.
    const std::string prefix = options_.basePath + "/";
    const std::string_view path = req.path;
    // The min keeps substr from throwing on a path shorter than the prefix. "/api" against "/api/"
    // gives an empty name and fails the length test below.
    const std::string_view name = path.substr(std::min(prefix.size(), path.size()));
    // The length test also refuses "/api/" itself, as all_of holds for an empty name.
    const bool named =
        req.method == "POST" && path.size() > prefix.size() && path.substr(0, prefix.size()) == prefix &&
        std::all_of(name.begin(), name.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        });
    if (!named) {
        res.status = 404;
        res.contentType = "text/plain";
        res.body = "Not found";
        return;
    }
    if (peer_routes_->Has(name)) return ServePeer(req, res, std::string(name));
    if (name == AdvertOutcomeService::kRoute) return ServeAdvertOutcome(req, res);
    Serve(req, res, std::string(name));
}

// Bypasses Serve, so scripted faults and the client signature check do not apply; the body goes to
// the service whole. The lock covers Take alone, and the answer is written after it.
void BackendPeer::ServeAdvertOutcome(const http::HttpRequest& req, http::HttpResponse& res) {
    AdvertOutcomeService::Answer answer;
    {
        std::lock_guard lock(handler_mutex_);
        answer = adverts_->Take(req.body);
    }
    res.status = answer.status;
    res.contentType = "text/plain";
    res.body = answer.body;
}

// Only Status and Delay have an effect here. A fault of another kind that names the route is still
// counted down by TakeFault.
void BackendPeer::ServePeer(const http::HttpRequest& req, http::HttpResponse& res, const std::string& route) {
    BackendFault fault;
    // Only a fault that names the route: the clients' faults leave the peers' route alone.
    if (TakeFault(route, fault, true)) {
        if (fault.kind == BackendFault::Kind::Status) {
            res.status = fault.status;
            res.contentType = "text/plain";
            res.body = "Fault " + std::to_string(fault.status);
            return;
        }
        if (fault.kind == BackendFault::Kind::Delay) HoldReply(fault.delay);
    }
    peer_routes_->Serve(req, res, route, handler_mutex_);
}

void BackendPeer::Serve(const http::HttpRequest& req, http::HttpResponse& res, const std::string& method) {
    Handler handler;
    {
        // The handler is copied out so that mutex_ is free while it runs. An unknown name is
        // answered before TakeFault and uses up no fault.
        std::lock_guard lock(mutex_);
        if (auto it = routes_.find(method); it != routes_.end()) handler = it->second;
    }
    if (!handler) {
        res.status = 404;
        res.contentType = "text/plain";
        res.body = "Unknown request " + method;
        return;
    }

    // Filled in first, so the error replies below carry the peer's time as well. Under a Delay
    // fault it is the time before the wait.
    PeerReply reply;
    reply.response->ResponseCode = S::ResponseCode::OK;
    reply.response->Timestamp = options_.nowTicks();

    BackendFault fault;
    // Faults come before the signature check, so they hit badly signed requests too. Delay and
    // LostReply go on to normal handling; the other kinds answer here, and the handler does not
    // run.
    if (TakeFault(method, fault)) {
        switch (fault.kind) {
            case BackendFault::Kind::Status:
                res.status = fault.status;
                res.contentType = "text/plain";
                res.body = "Fault " + std::to_string(fault.status);
                return;
            case BackendFault::Kind::GarbageBody:
                res.status = 200;
                res.contentType = "application/octet-stream";
                res.body = "\xc1\xde\xad\xbe\xef";  // 0xc1 is never used
                return;
            case BackendFault::Kind::LostReply:
                // The handler runs as usual; the reply it makes never reaches the client.
                res.cutAfterHead = true;
                break;
            case BackendFault::Kind::Delay: HoldReply(fault.delay); break;
            case BackendFault::Kind::Maintenance:
                reply.response->ResponseCode = S::ResponseCode::SERVER_MAINTENANCE;
                reply.response->MaintenanceTimestamp = fault.maintenanceTimestamp;
                WriteReply(res, reply);
                return;
            case BackendFault::Kind::Code:
                reply.response->ResponseCode = fault.code;
                if (!fault.debugInfo.empty()) reply.response->DebugInfo = fault.debugInfo;
                WriteReply(res, reply);
                return;
        }
    }

    const auto* raw = reinterpret_cast<const std::uint8_t*>(req.body.data());
    const std::span<const std::uint8_t> body(raw, req.body.size());
    // Checked before any decoding, so a body that fails is never parsed.
    if (!backend::MessageCoder::CheckSignature(body)) {
        {
            std::lock_guard lock(mutex_);
            ++bad_signatures_;
        }
        reply.response->ResponseCode = S::ResponseCode::BAD_SIGNATURE;
        WriteReply(res, reply);
        return;
    }

    PeerRequest request;
    request.method = method;
    // Covers the decoding alone: an exception here means an unreadable body and gives
    // WRONG_REQUEST_DATA, while one from the handler gives SERVER_EXCEPTION.
    try {
        const rt::Bytes data = backend::MessageCoder::GetData(body);
        auto collection = MessagePackSerializer::Deserialize<S::DataCollection>(data);
        // The header is a record packed inside the outer one. A missing outer record, missing or
        // empty header bytes and a header that decodes to null all count as EMPTY_REQUEST.
        if (!collection || !collection->Request || collection->Request->empty()) {
            reply.response->ResponseCode = S::ResponseCode::EMPTY_REQUEST;
            WriteReply(res, reply);
            return;
        }
        request.header = MessagePackSerializer::Deserialize<S::Request>(*collection->Request);
        if (!request.header) {
            reply.response->ResponseCode = S::ResponseCode::EMPTY_REQUEST;
            WriteReply(res, reply);
            return;
        }
        request.data = collection->Data;
        request.state = collection->State;
    } catch (const std::exception& e) {
        reply.response->ResponseCode = S::ResponseCode::WRONG_REQUEST_DATA;
        reply.response->ServerStackTrace = std::string(e.what());
        WriteReply(res, reply);
        return;
    }
    // Recorded before the handler runs, so a request whose handler throws is in received() as
    // well.
    Keep(request);
    // Decoded before the handlers' lock: a large batch holds up no one else's request.
    if (method == "ProcessCommandsBatchRequest") ProfileService::DecodeBatch(request);

    reply.response->SessionId = request.header->SessionId;
    reply.response->PlayerId = request.header->UserId;
    // Held to the end of the function, so the definitions read below cannot be replaced before
    // WriteReply has packed them.
    std::lock_guard handlerLock(handler_mutex_);
    const PeerDefinitions& defs = profiles_->Definitions();
    // With version 7 published, a client at 6 gets the definitions and one at 7 does not. They are
    // attached before the handler runs, so an error reply brings them too.
    if (defs.Published() && request.header->DefsVersion < defs.Version())
        reply.response->DefsData = defs.Data();
    // A ResponseException chooses its own code, and other exceptions become SERVER_EXCEPTION. What
    // the handler had put into the reply before throwing stays there.
    try {
        handler(request, reply);
    } catch (const S::ResponseException& e) {
        reply.response->ResponseCode = e.ResponseCode;
        reply.response->DebugInfo = e.DebugMessage;
    } catch (const std::exception& e) {
        reply.response->ResponseCode = S::ResponseCode::SERVER_EXCEPTION;
        reply.response->ServerStackTrace = std::string(e.what());
    }
    WriteReply(res, reply);
}

// Fills routes_ without mutex_, so it belongs in the constructor, before Start. Serve calls these
// handlers with handler_mutex_ held, so they must not lock it again.
void BackendPeer::InstallDefaultRoutes() {
    // The shared clock needs only the reply's Timestamp, which every reply carries.
    routes_["SyncTime"] = [](const PeerRequest&, PeerReply&) {};
    routes_["InitRequest"] = [this](const PeerRequest& request, PeerReply& reply) {
        profiles_->Init(request, reply);
    };
    routes_["DefsRequest"] = [this](const PeerRequest& request, PeerReply& reply) {
        profiles_->Defs(request, reply);
    };
    routes_["ProcessCommandsBatchRequest"] = [this](const PeerRequest& request, PeerReply& reply) {
        profiles_->ProcessBatch(request, reply);
    };
    routes_["SetFacebookId"] = [this](const PeerRequest& request, PeerReply& reply) {
        profiles_->SetSocialId(request, reply);
    };
    // Only the player of the request's session reads (and so empties) its inbox.
    routes_["GetServerInbox"] = [this](const PeerRequest& request, PeerReply& reply) {
        // The session is resolved before Take is called, so an exception from SessionPlayer leaves
        // the inbox as it was.
        reply.data = inbox_.Take(profiles_->SessionPlayer(*request.header).PlayerId);
    };
    routes_["Promo"] = [this](const PeerRequest& request, PeerReply& reply) {
        profiles_->UsePromo(request, reply);
    };
    routes_["GetProfileByFacebookId"] = [this](const PeerRequest& request, PeerReply& reply) {
        profiles_->ProfileBySocialId(request, reply);
    };
    routes_["GlobalConflictApiCall"] = [this](const PeerRequest& request, PeerReply& reply) {
        conflicts_->Call(request, reply);
    };
}

}  // namespace fox::peers
