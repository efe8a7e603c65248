#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "peers/http/HttpClient.h"
#include "peers/link/PeerSigningKey.h"
#include "runtime/Nullable.h"

namespace fox::peers::link {

// The match host's end of the peers' authenticated route to the back-end peer: each call posts a
// PeerEnvelope for one route (signed with the host's key, expiring at the call's deadline) to
// "<back-end base URL>/<route>" and is answered by the route's handler (PeerLinkRoutes). The calls run
// on a thread of the link, so a room's tick never waits: it polls the call. Shared by every room of
// a server; thread-safe.
class PeerLinkClient {
public:
    // One call in flight or done.
    class Call {
    public:
        explicit Call(std::future<http::HttpClientResult> result) : result_(result.share()) {}
        // Whether the answer, or why there is none, is in; never waits.
        bool Done() const;
        // Once Done: the back-end's reply (its status and body: 200 is accepted, anything else refused
        // with the reason as text) or why there is none.
        const http::HttpClientResult& Result() const { return result_.get(); }

    private:
        friend class PeerLinkClient;
        std::shared_future<http::HttpClientResult> result_;
    };

    // `baseUrl`: the back-end's address as the client knows it, "http://127.0.0.1:<port>/api";
    // `deadline`: how long a call may take, the request's validity at the back-end included;
    // `nowTicks`: the UTC clock the expiry is stamped with (the system clock when unset).
    PeerLinkClient(std::string baseUrl, PeerSigningKey key,
                   std::chrono::milliseconds deadline = std::chrono::milliseconds(2000),
                   std::function<std::int64_t()> nowTicks = {});
    ~PeerLinkClient();

    std::shared_ptr<Call> Send(const std::string& route, rt::Bytes body);
    // The link's UTC clock.
    std::int64_t NowTicks() const;
    const std::string& baseUrl() const { return baseUrl_; }
    std::chrono::milliseconds deadline() const { return deadline_; }

    // Waits, at most `limit`, until every call sent so far is done; whether they are. For stepped
    // tests, whose clock would otherwise run out a call's deadline before the peers' threads ran.
    bool WaitForCalls(std::chrono::milliseconds limit);

private:
    std::string baseUrl_;
    PeerSigningKey key_;
    std::chrono::milliseconds deadline_;
    std::function<std::int64_t()> now_;
    http::HttpClient http_;
    std::mutex mutex_;
    std::vector<std::weak_ptr<Call>> calls_;
};

}  // namespace fox::peers::link
