#include "peers/backend/BackendPeer.h"

#include <httplib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "backend/config/SharedConfig.h"
#include "backend/records/DataCollection.h"
#include "backend/records/ResponseException.h"
#include "backend/signing/MessageCoder.h"
#include "peers/http/LoopbackListener.h"
#include "platform/codec/MessagePackSerializer.h"
#include "runtime/DateTime.h"
#include "runtime/Guid.h"

namespace fox::peers {

namespace {

using platform::LZ4MessagePackSerializer;
using platform::MessagePackSerializer;

bool IsPlainPath(const std::string& path) {
    return std::all_of(path.begin(), path.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
               c == '_' || c == '-';
    });
}

}  // namespace

BackendPeer::Options BackendPeer::ContentOptions(const std::filesystem::path& content) {
    Options options;
    options.definitionsDir = content / "definitions";
    const std::filesystem::path file = content / "sharedConfig.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto stamps = backend::SharedConfig::FromJsonText(text);
    options.definitionsVersion = static_cast<std::int32_t>(stamps->DefinitionsVersion);
    options.sharedLogicCrc = stamps->SharedLogicCrc;
    return options;
}

BackendPeer::BackendPeer() : BackendPeer(Options{}) {}

BackendPeer::BackendPeer(Options options)
    : options_(std::move(options)), server_(std::make_unique<httplib::Server>()) {
    if (!options_.nowTicks) options_.nowTicks = [] { return rt::DateTime::UtcNow().Ticks(); };
    if (!IsPlainPath(options_.basePath))
        throw std::invalid_argument("base path may hold letters, digits, '/', '_' and '-' only");
    if (!options_.dataDir.empty()) std::filesystem::create_directories(options_.dataDir);
    ProfileService::Rules rules;
    rules.definitionsDir = options_.definitionsDir;
    rules.definitionsVersion = options_.definitionsVersion;
    rules.sharedLogicCrc = options_.sharedLogicCrc;
    rules.developerMode = options_.developerMode;
    profiles_ = std::make_unique<ProfileService>(options_.dataDir, rules);
    InstallDefaultRoutes();
}

BackendPeer::~BackendPeer() {
    Stop();
}

int BackendPeer::Start() {
    if (port_ != 0) return port_;
    server_->set_payload_max_length(options_.maxBodyBytes);
    server_->Post(options_.basePath + R"(/([A-Za-z0-9_]+))",
                  [this](const httplib::Request& req, httplib::Response& res) {
                      Serve(req, res, req.matches[1].str());
                  });
    port_ = ListenOnLoopback(*server_, options_.port, thread_, "back-end peer");
    return port_;
}

void BackendPeer::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    held_cv_.notify_all();
    if (thread_.joinable()) {
        server_->stop();
        thread_.join();
    }
}

std::string BackendPeer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + options_.basePath;
}

void BackendPeer::Route(const std::string& method, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[method] = std::move(handler);
}

void BackendPeer::PublishDefinitions(const S::DefsData& newer) {
    std::lock_guard lock(handler_mutex_);
    profiles_->Definitions().Publish(newer);
}

void BackendPeer::AddFault(BackendFault fault) {
    std::lock_guard lock(mutex_);
    faults_.push_back(std::move(fault));
}

void BackendPeer::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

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

std::vector<PeerRequest> BackendPeer::received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

int BackendPeer::badSignatureCount() const {
    std::lock_guard lock(mutex_);
    return bad_signatures_;
}

bool BackendPeer::TakeFault(const std::string& method, BackendFault& out) {
    std::lock_guard lock(mutex_);
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (!it->method.empty() && it->method != method) continue;
        out = *it;
        if (it->times > 0 && --it->times == 0) faults_.erase(it);
        return true;
    }
    return false;
}

void BackendPeer::HoldReply(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex_);
    const auto epoch = release_epoch_;
    ++held_;
    held_cv_.wait_for(lock, delay, [&] { return stopping_ || release_epoch_ != epoch; });
    --held_;
}

void BackendPeer::WriteReply(httplib::Response& res, const PeerReply& reply) {
    auto collection = std::make_shared<S::DataCollection>();
    collection->Response = LZ4MessagePackSerializer::Serialize(reply.response);
    collection->Data = reply.data;
    const auto body = LZ4MessagePackSerializer::Serialize(collection);
    res.status = 200;
    res.set_content(reinterpret_cast<const char*>(body.data()), body.size(), "application/octet-stream");
}

void BackendPeer::Serve(const httplib::Request& req, httplib::Response& res, const std::string& method) {
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        if (auto it = routes_.find(method); it != routes_.end()) handler = it->second;
    }
    if (!handler) {
        res.status = 404;
        res.set_content("Unknown request " + method, "text/plain");
        return;
    }

    PeerReply reply;
    reply.response->ResponseCode = S::ResponseCode::OK;
    reply.response->Timestamp = options_.nowTicks();

    BackendFault fault;
    if (TakeFault(method, fault)) {
        switch (fault.kind) {
            case BackendFault::Kind::Status:
                res.status = fault.status;
                res.set_content("Fault " + std::to_string(fault.status), "text/plain");
                return;
            case BackendFault::Kind::GarbageBody: {
                static const std::uint8_t garbage[] = {0xc1, 0xde, 0xad, 0xbe, 0xef};  // 0xc1 is never used
                res.status = 200;
                res.set_content(reinterpret_cast<const char*>(garbage), sizeof garbage,
                                "application/octet-stream");
                return;
            }
            case BackendFault::Kind::Delay:
                HoldReply(fault.delay);
                break;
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
    try {
        const rt::Bytes data = backend::MessageCoder::GetData(body);
        auto collection = MessagePackSerializer::Deserialize<S::DataCollection>(data);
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
    {
        std::lock_guard lock(mutex_);
        received_.push_back(request);
    }

    reply.response->SessionId = request.header->SessionId;
    reply.response->PlayerId = request.header->UserId;
    std::lock_guard handlerLock(handler_mutex_);
    const PeerDefinitions& defs = profiles_->Definitions();
    if (defs.Published() && request.header->DefsVersion < defs.Version()) reply.response->DefsData = defs.Data();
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

void BackendPeer::InstallDefaultRoutes() {
    // The shared clock needs only the reply's Timestamp, which every reply carries.
    routes_["SyncTime"] = [](const PeerRequest&, PeerReply&) {};
    routes_["InitRequest"] = [this](const PeerRequest& request, PeerReply& reply) { profiles_->Init(request, reply); };
    routes_["DefsRequest"] = [this](const PeerRequest& request, PeerReply& reply) { profiles_->Defs(request, reply); };
    routes_["ProcessCommandsBatchRequest"] = [this](const PeerRequest& request, PeerReply& reply) {
        profiles_->ProcessBatch(request, reply);
    };
}

}  // namespace fox::peers
