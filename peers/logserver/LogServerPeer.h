#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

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

    // Binds 127.0.0.1 and serves on a thread of its own; returns the port. Throws when it cannot bind.
    int Start();
    void Stop();
    int port() const { return port_; }
    // "http://127.0.0.1:<port><basePath>/", the client's LogServer (request names are appended).
    std::string baseUrl() const;

    void AddFault(Fault fault);
    void ClearFaults();

    // Every post, faulted ones included, in arrival order.
    std::vector<Post> posts() const;
    // The bodies of the posts to one request that were answered with success.
    std::vector<std::string> accepted(const std::string& request) const;
    std::size_t postCount() const;

private:
    void Serve(const httplib::Request& req, httplib::Response& res, const std::string& request);
    bool TakeFault(const std::string& request, Fault& out);

    Options options_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::vector<Fault> faults_;
    std::vector<Post> posts_;
};

}  // namespace fox::peers
