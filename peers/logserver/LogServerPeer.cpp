/*
 * Runs a small HTTP server that answers two kinds of log post and records them for later
 * inspection. The server's threads enter at Route, which passes a matching POST to Serve; that
 * decides the answer, from a scripted fault or from the body, and hands the post to Keep. The
 * recorded posts and their counters are shared with the threads that call the accessors, so they
 * are touched only under the mutex.
 */
#include "peers/logserver/LogServerPeer.h"

#include <algorithm>
#include <stdexcept>

#include "runtime/Json.h"

namespace fox::peers {

namespace {

// An empty path passes as well; the requests then sit directly under the root, as in
// "/WriteLog.ashx".
bool IsPlainPath(const std::string& path) {
    return std::all_of(path.begin(), path.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
               c == '_' || c == '-';
    });
}

// A body is accepted when it is a JSON object of bounded nesting (the client's records are flat).
bool IsJsonObject(const std::string& body) {
    try {
        auto doc = nlohmann::json::parse(body, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            // Throwing ends the parse at once, and the catch below turns it into a refusal.
            // Returning false would only discard the value and read on.
            if (depth > 8) throw std::runtime_error("nested too deeply");
            return true;
        });
        return doc.is_object();
    } catch (...) {
        return false;
    }
}

}  // namespace

LogServerPeer::LogServerPeer() : LogServerPeer(Options{}) {}

LogServerPeer::LogServerPeer(Options options) : options_(std::move(options)) {
    if (!IsPlainPath(options_.basePath))
        throw std::invalid_argument("base path may hold letters, digits, '/', '_' and '-' only");
    http::HttpServerOptions http = options_.http;
    // Overrides whatever body limit the caller put into the HTTP options.
    http.limits.maxBodyBytes = options_.maxBodyBytes;
    server_ = std::make_unique<http::HttpServer>(
        "log server peer", http,
        [this](const http::HttpRequest& req, http::HttpResponse& res) { Route(req, res); });
}

LogServerPeer::~LogServerPeer() {
    // The handler uses the mutex, the faults and the posts, which are declared after the server
    // and so destroyed before it; the server has to be stopped while they still exist.
    Stop();
}

int LogServerPeer::Start() {
    // A repeated call returns the known port without binding again.
    if (port_ != 0) return port_;
    port_ = server_->Start(options_.port);
    return port_;
}

void LogServerPeer::Stop() {
    server_->Stop();
}

void LogServerPeer::Route(const http::HttpRequest& req, http::HttpResponse& res) {
    if (req.method == "POST") {
        for (const char* request : {kWriteLog, kCountLogError}) {
            if (req.path == options_.basePath + "/" + request) return Serve(req, res, request);
        }
    }
    // Requests that end here are not recorded or counted, and they use up no scripted fault.
    res.status = 404;
    res.contentType = "text/plain";
    res.body = "Not found";
}

std::string LogServerPeer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + options_.basePath + "/";
}

void LogServerPeer::AddFault(Fault fault) {
    faults_.Add(std::move(fault));
}

void LogServerPeer::ClearFaults() {
    faults_.Clear();
}

std::vector<LogServerPeer::Post> LogServerPeer::posts() const {
    std::lock_guard lock(mutex_);
    return std::vector<Post>(posts_.begin(), posts_.end());
}

std::vector<std::string> LogServerPeer::accepted(const std::string& request) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const Post& post : posts_) {
        // Judged by the answer alone: a dropped reply has status 0 and is left out, while a
        // scripted fault with a 2xx status counts as accepted.
        if (post.request == request && post.status >= 200 && post.status < 300) out.push_back(post.body);
    }
    return out;
}

std::size_t LogServerPeer::postCount() const {
    std::lock_guard lock(mutex_);
    return post_count_;
}

void LogServerPeer::Keep(Post post) {
    std::lock_guard lock(mutex_);
    // Counted before anything can be skipped or evicted, so the total holds even when no posts are
    // kept.
    ++post_count_;
    if (options_.keptPosts == 0) return;
    post_bytes_ += post.body.size();
    posts_.push_back(std::move(post));
    // Evicts from the oldest end until both limits hold, but the byte limit never removes the
    // newest post. With keptBytes at 10, bodies of 6 and 7 bytes leave only the second, and a
    // single body of 20 stays.
    while (posts_.size() > options_.keptPosts || (posts_.size() > 1 && post_bytes_ > options_.keptBytes)) {
        post_bytes_ -= posts_.front().body.size();
        posts_.pop_front();
    }
}

void LogServerPeer::Serve(const http::HttpRequest& req, http::HttpResponse& res, const std::string& request) {
    Post post{request, req.body, 0};
    res.contentType = "text/plain";
    Fault fault;
    // Faults come before the body check, so a malformed body gets the scripted answer too.
    if (faults_.Take(request, fault)) {
        if (fault.kind == Fault::Kind::Drop) {
            // Announces a body and never sends it, so the client's transfer ends in an error.
            res.body.assign(64, ' ');
            res.cutAfterHead = true;
        } else {
            res.status = fault.status;
            res.body = "Fault " + std::to_string(fault.status);
            post.status = fault.status;
        }
    } else if (IsJsonObject(req.body)) {
        res.status = 200;
        res.body = "OK";
        post.status = 200;
    } else {
        res.status = 400;
        res.body = "Body is no JSON object";
        post.status = 400;
    }
    Keep(std::move(post));
}

}  // namespace fox::peers
