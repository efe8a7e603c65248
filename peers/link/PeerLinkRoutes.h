#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "peers/http/HttpRequest.h"
#include "peers/http/HttpResponse.h"
#include "peers/link/PeerSigningKey.h"
#include "runtime/Nullable.h"

namespace fox::peers::link {

// The back-end's end of the peers' authenticated route: the match host's requests, POST
// "<base>/<route>" with a PeerEnvelope as the body, opened with the host's public key before a route's
// handler sees the request's own bytes. A request the key did not sign, one for another route, an
// expired one or one valid for longer than kMaxLifetimeTicks is refused with 403 and a logged reason;
// without a key every request is. The handler answers 200 with its bytes, or refuses (422 with the
// reason as text). Thread-safe; the handlers run one at a time under the caller's lock.
class PeerLinkRoutes {
public:
    static constexpr std::int64_t kMaxLifetimeTicks = 60LL * 10'000'000LL;

    struct Answer {
        int status = 200;
        std::string body;
        static Answer Refused(std::string reason) { return {422, std::move(reason)}; }
    };
    using Handler = std::function<Answer(const rt::Bytes& body)>;

    // `key`: the match host's public half; `nowTicks`: the peer's UTC clock.
    PeerLinkRoutes(std::optional<PeerVerifyKey> key, std::function<std::int64_t()> nowTicks);

    // A handler for a route; replaces an earlier one.
    void Route(const std::string& name, Handler handler);
    bool Has(std::string_view name) const;
    bool Keyed() const { return key_.has_value(); }

    // Opens the request and runs the route's handler with its body, holding `handlerLock` around the
    // handler only.
    void Serve(const http::HttpRequest& request, http::HttpResponse& response, const std::string& name,
               std::mutex& handlerLock);

private:
    std::optional<PeerVerifyKey> key_;
    std::function<std::int64_t()> now_;
    mutable std::mutex mutex_;
    std::map<std::string, Handler, std::less<>> routes_;
};

}  // namespace fox::peers::link
