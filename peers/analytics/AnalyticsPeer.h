#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "peers/http/HttpServer.h"
#include "platform/analytics/AnalyticsCall.h"

namespace fox::peers {

// The three outside analytics services as one small HTTP server on a loopback port: POST
// <base>/calls with a batch of SDK calls (platform::analytics::EncodeCalls) is answered 200 "OK" and
// each call kept in arrival order (service, kind, name, ordered parameters); a body that does not
// read is answered 400 and keeps nothing. Handlers run on the server's threads.
class AnalyticsPeer {
public:
    using Call = platform::analytics::AnalyticsCall;

    struct Options {
        int port = 0;  // 0: an ephemeral port
        std::string basePath = "/analytics";
        std::size_t maxBodyBytes = 4u * 1024u * 1024u;
        platform::analytics::CallLimits limits;
        http::HttpServerOptions http;
        // How many of the latest calls calls() keeps (the oldest go first).
        std::size_t keptCalls = 100'000;
    };

    AnalyticsPeer();
    explicit AnalyticsPeer(Options options);
    ~AnalyticsPeer();
    AnalyticsPeer(const AnalyticsPeer&) = delete;
    AnalyticsPeer& operator=(const AnalyticsPeer&) = delete;

    // Binds 127.0.0.1 and serves on threads of its own; returns the port. Throws when it cannot bind.
    int Start();
    void Stop();
    int port() const { return port_; }
    // "http://127.0.0.1:<port><basePath>", the client's analytics address.
    std::string baseUrl() const;

    // The next `count` posts are answered with `status` and keep nothing.
    void FailNext(int count, int status = 503);

    // The kept calls in arrival order; of one service and kind (empty: any), or of one event name.
    std::vector<Call> calls() const;
    std::vector<Call> CallsOf(std::string_view service, std::string_view kind = {}) const;
    std::vector<Call> Events(std::string_view name) const;
    // Calls taken since the start, kept or not, and posts refused as unreadable.
    std::uint64_t callCount() const;
    std::uint64_t refusedPosts() const;

private:
    void Route(const http::HttpRequest& req, http::HttpResponse& res);

    Options options_;
    std::unique_ptr<http::HttpServer> server_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::deque<Call> calls_;
    std::uint64_t call_count_ = 0;
    std::uint64_t refused_ = 0;
    int failNext_ = 0;
    int failStatus_ = 503;
};

}  // namespace fox::peers
