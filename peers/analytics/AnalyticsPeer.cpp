/*
 * Records the analytics calls posted to it and lets other threads query them. Each post passes the
 * path check, then a pending forced failure, then decoding, and only then reaches the kept calls.
 * One mutex guards the calls, the counters and the failure settings, and queries return copies
 * made under it. Start has to come before baseUrl, since the port is 0 until then.
 */
#include "peers/analytics/AnalyticsPeer.h"

#include <stdexcept>
#include <utility>

namespace fox::peers {

AnalyticsPeer::AnalyticsPeer() : AnalyticsPeer(Options{}) {}

AnalyticsPeer::AnalyticsPeer(Options options) : options_(std::move(options)) {
    http::HttpServerOptions http = options_.http;
    // The peer's own body limit replaces whatever limit the passed HTTP options carry.
    http.limits.maxBodyBytes = options_.maxBodyBytes;
    server_ = std::make_unique<http::HttpServer>(
        "analytics peer", http,
        [this](const http::HttpRequest& req, http::HttpResponse& res) { Route(req, res); });
}

AnalyticsPeer::~AnalyticsPeer() {
    // server_ is declared before the mutex and the calls, so it would be destroyed after them.
    // Stopping it here comes before the members its handler uses go away.
    Stop();
}

int AnalyticsPeer::Start() {
    if (port_ != 0) return port_;
    port_ = server_->Start(options_.port);
    return port_;
}

void AnalyticsPeer::Stop() {
    server_->Stop();
}

std::string AnalyticsPeer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + options_.basePath;
}

void AnalyticsPeer::FailNext(int count, int status) {
    std::lock_guard lock(mutex_);
    failNext_ = count;
    failStatus_ = status;
}

void AnalyticsPeer::Route(const http::HttpRequest& req, http::HttpResponse& res) {
    res.contentType = "text/plain";
    if (req.method != "POST" || req.path != options_.basePath + "/calls") {
        res.status = 404;
        res.body = "Not found";
        return;
    }
    {
        // The lock ends with this block so that decoding runs outside it. A forced failure raises
        // neither counter, and requests for other paths do not use one up.
        std::lock_guard lock(mutex_);
        if (failNext_ > 0) {
            --failNext_;
            res.status = failStatus_;
            res.body = "Fault";
            return;
        }
    }
    std::vector<Call> batch;
    try {
        // The whole batch is decoded before anything is stored, so one bad call keeps out the good
        // ones beside it.
        batch = platform::analytics::DecodeCalls(req.body, options_.limits);
    } catch (const std::invalid_argument& e) {
        std::lock_guard lock(mutex_);
        ++refused_;
        res.status = 400;
        res.body = std::string("Refused: ") + e.what();
        return;
    }
    std::lock_guard lock(mutex_);
    for (Call& call : batch) {
        // Counted before the cap applies: with keptCalls at 3, a first batch of five leaves a
        // count of 5 and the last three calls.
        ++call_count_;
        if (options_.keptCalls == 0) continue;
        calls_.push_back(std::move(call));
        if (calls_.size() > options_.keptCalls) calls_.pop_front();
    }
    res.status = 200;
    res.body = "OK";
}

std::vector<AnalyticsPeer::Call> AnalyticsPeer::calls() const {
    std::lock_guard lock(mutex_);
    return std::vector<Call>(calls_.begin(), calls_.end());
}

std::vector<AnalyticsPeer::Call> AnalyticsPeer::CallsOf(std::string_view service,
                                                        std::string_view kind) const {
    std::lock_guard lock(mutex_);
    std::vector<Call> out;
    for (const Call& call : calls_)
        if (call.Service == service && (kind.empty() || call.Kind == kind)) out.push_back(call);
    return out;
}

std::vector<AnalyticsPeer::Call> AnalyticsPeer::Events(std::string_view name) const {
    std::lock_guard lock(mutex_);
    std::vector<Call> out;
    for (const Call& call : calls_)
        if (call.Kind == "event" && call.Name == name) out.push_back(call);
    return out;
}

std::uint64_t AnalyticsPeer::callCount() const {
    std::lock_guard lock(mutex_);
    return call_count_;
}

std::uint64_t AnalyticsPeer::refusedPosts() const {
    std::lock_guard lock(mutex_);
    return refused_;
}

}  // namespace fox::peers
