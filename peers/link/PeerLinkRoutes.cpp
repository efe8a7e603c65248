/*
 * Maps route names to handlers and takes a request through lookup, opening of the envelope, the
 * handler and the response. An unknown route, an absent key and a bad envelope are refused in that
 * order, before the handler runs. Serve lets go of the route map's mutex before it takes the
 * caller's lock, so a handler may itself call Route or Has.
 */
#include "peers/link/PeerLinkRoutes.h"

#include <exception>
#include <utility>

#include "core/logging/ConsoleLog.h"
#include "peers/link/PeerEnvelope.h"

namespace fox::peers::link {

PeerLinkRoutes::PeerLinkRoutes(std::optional<PeerVerifyKey> key, std::function<std::int64_t()> nowTicks)
    : key_(std::move(key)), now_(std::move(nowTicks)) {}

void PeerLinkRoutes::Route(const std::string& name, Handler handler) {
    std::lock_guard lock(mutex_);
    routes_[name] = std::move(handler);
}

bool PeerLinkRoutes::Has(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return routes_.find(name) != routes_.end();
}

void PeerLinkRoutes::Serve(const http::HttpRequest& request, http::HttpResponse& response,
                           const std::string& name, std::mutex& handlerLock) {
    // Works on a copy of the handler, so a concurrent Route call that replaces the entry cannot
    // destroy it while it runs.
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        if (auto it = routes_.find(name); it != routes_.end()) handler = it->second;
    }
    auto refuse = [&](int status, const std::string& reason) {
        core::ConsoleLog::LogWarning("Peer route " + name + ": refused " + reason + " from " +
                                     request.remoteAddress);
        response.status = status;
        response.contentType = "text/plain";
        response.body = reason;
    };
    if (!handler) return refuse(404, "a request for no route");
    if (!key_) return refuse(403, "a request (no match host key is set)");
    std::string reason;
    const auto* raw = reinterpret_cast<const std::uint8_t*>(request.body.data());
    auto body =
        PeerEnvelope::Open(*key_, {raw, request.body.size()}, name, now_(), kMaxLifetimeTicks, reason);
    if (!body) return refuse(403, reason);
    Answer answer;
    try {
        // Taken only after the envelope is opened, so signature checks of several requests do not
        // wait for a running handler.
        std::lock_guard lock(handlerLock);
        answer = handler(*body);
    } catch (const std::exception& e) {
        // An exception from the handler becomes a 500 whose text goes both to the log and to the
        // requester.
        answer = {500, std::string("the route failed: ") + e.what()};
        core::ConsoleLog::LogError("Peer route " + name + ": " + answer.body);
    }
    response.status = answer.status;
    response.contentType = answer.status == 200 ? "application/octet-stream" : "text/plain";
    response.body = std::move(answer.body);
}

}  // namespace fox::peers::link
