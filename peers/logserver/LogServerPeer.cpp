#include "peers/logserver/LogServerPeer.h"

#include <httplib.h>

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "peers/http/LoopbackListener.h"

namespace fox::peers {

namespace {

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

LogServerPeer::LogServerPeer(Options options)
    : options_(std::move(options)), server_(std::make_unique<httplib::Server>()) {
    if (!IsPlainPath(options_.basePath))
        throw std::invalid_argument("base path may hold letters, digits, '/', '_' and '-' only");
}

LogServerPeer::~LogServerPeer() {
    Stop();
}

int LogServerPeer::Start() {
    if (port_ != 0) return port_;
    server_->set_payload_max_length(options_.maxBodyBytes);
    for (const char* request : {kWriteLog, kCountLogError}) {
        const std::string name = request;
        server_->Post(
            options_.basePath + "/" + name,
            [this, name](const httplib::Request& req, httplib::Response& res) { Serve(req, res, name); });
    }
    port_ = ListenOnLoopback(*server_, options_.port, thread_, "log server peer");
    return port_;
}

void LogServerPeer::Stop() {
    if (thread_.joinable()) {
        server_->stop();
        thread_.join();
    }
}

std::string LogServerPeer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_) + options_.basePath + "/";
}

void LogServerPeer::AddFault(Fault fault) {
    std::lock_guard lock(mutex_);
    faults_.push_back(std::move(fault));
}

void LogServerPeer::ClearFaults() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

std::vector<LogServerPeer::Post> LogServerPeer::posts() const {
    std::lock_guard lock(mutex_);
    return posts_;
}

std::vector<std::string> LogServerPeer::accepted(const std::string& request) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const Post& post : posts_) {
        if (post.request == request && post.status >= 200 && post.status < 300) out.push_back(post.body);
    }
    return out;
}

std::size_t LogServerPeer::postCount() const {
    std::lock_guard lock(mutex_);
    return posts_.size();
}

bool LogServerPeer::TakeFault(const std::string& request, Fault& out) {
    std::lock_guard lock(mutex_);
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (!it->request.empty() && it->request != request) continue;
        out = *it;
        if (it->times > 0 && --it->times == 0) faults_.erase(it);
        return true;
    }
    return false;
}

void LogServerPeer::Serve(const httplib::Request& req, httplib::Response& res, const std::string& request) {
    Post post{request, req.body, 0};
    Fault fault;
    if (TakeFault(request, fault)) {
        if (fault.kind == Fault::Kind::Drop) {
            // Announces a body and never sends it, so the client's transfer ends in an error.
            res.set_content_provider(64, "text/plain",
                                     [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        } else {
            res.status = fault.status;
            res.set_content("Fault " + std::to_string(fault.status), "text/plain");
            post.status = fault.status;
        }
    } else if (IsJsonObject(req.body)) {
        res.status = 200;
        res.set_content("OK", "text/plain");
        post.status = 200;
    } else {
        res.status = 400;
        res.set_content("Body is no JSON object", "text/plain");
        post.status = 400;
    }
    std::lock_guard lock(mutex_);
    posts_.push_back(std::move(post));
}

}  // namespace fox::peers
