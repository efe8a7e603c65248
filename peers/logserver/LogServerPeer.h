#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "peers/http/HttpServer.h"
#include "peers/http/ScriptedFaults.h"

namespace fox::peers {

// The game's log server as a small HTTP server on a loopback port: POST <base>/WriteLog.ashx with a
// batch of log messages and POST <base>/CountLogError.ashx with a pack of console errors, each a
// JSON object as the raw body, answered 200 "OK" (400 for a body that is no JSON object). Every
// post is recorded; faults can be scripted for tests. Handlers run on the server's threads.
class LogServerPeer {
public:
    static constexpr const char* kWriteLog = "WriteLog.ashx";
    static constexpr const char* kCountLogError = "CountLogError.ashx";

    struct Options {
        int port = 0;  // 0: an ephemeral port
        std::string basePath = "/log";
        std::size_t maxBodyBytes = 4u * 1024u * 1024u;
        // Deadlines and connection caps; the body limit is maxBodyBytes.
        http::HttpServerOptions http;
        // How many of the latest posts posts() keeps, and how many bytes of body they may hold
        // together (the oldest go first).
        std::size_t keptPosts = 1024;
        std::size_t keptBytes = 16u * 1024u * 1024u;
    };

    // A misbehaviour on the next posts to one request (or to any).
    struct Fault {
        enum class Kind {
            Status,  // the given HTTP status with a short text body
            Drop,    // the reply is cut off after its headers: the transfer fails
        };
        Kind kind = Kind::Status;
        std::string request;  // "WriteLog.ashx", "CountLogError.ashx"; empty for any
        int times = 1;        // negative: every post
        int status = 500;

        static Fault WithStatus(int status, std::string request = {}, int times = 1) {
            return Fault{Kind::Status, std::move(request), times, status};
        }
        static Fault Dropped(std::string request = {}, int times = 1) {
            return Fault{Kind::Drop, std::move(request), times, 0};
        }
    };

    // One post as it arrived.
    struct Post {
        std::string request;  // "WriteLog.ashx" or "CountLogError.ashx"
        std::string body;
        int status = 0;  // what the peer answered; 0 for a dropped reply
    };

    LogServerPeer();
    explicit LogServerPeer(Options options);
    ~LogServerPeer();
    LogServerPeer(const LogServerPeer&) = delete;
    LogServerPeer& operator=(const LogServerPeer&) = delete;

    // Binds 127.0.0.1 for this peer alone and serves on threads of its own; returns the port. Throws
    // when it cannot bind, a port another program listens on included.
    int Start();
    void Stop();
    int port() const { return port_; }
    // "http://127.0.0.1:<port><basePath>/", the client's LogServer (request names are appended).
    std::string baseUrl() const;

    void AddFault(Fault fault);
    void ClearFaults();

    // The latest posts, faulted ones included, in arrival order, as many as Options::keptPosts and
    // keptBytes allow.
    std::vector<Post> posts() const;
    // The bodies of the posts to one request that were answered with success.
    std::vector<std::string> accepted(const std::string& request) const;
    // Posts received since the start, kept or not.
    std::size_t postCount() const;

private:
    void Route(const http::HttpRequest& req, http::HttpResponse& res);
    void Serve(const http::HttpRequest& req, http::HttpResponse& res, const std::string& request);
    void Keep(Post post);

    Options options_;
    std::unique_ptr<http::HttpServer> server_;
    int port_ = 0;

    mutable std::mutex mutex_;
    http::ScriptedFaults<Fault, &Fault::request> faults_;
    std::deque<Post> posts_;
    std::size_t post_bytes_ = 0;
    std::size_t post_count_ = 0;
};

}  // namespace fox::peers
