#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "peers/http/HttpServer.h"
#include "peers/http/ScriptedFaults.h"

namespace fox::peers {

// The bundle server as a small HTTP server on a loopback port: GET /Bundles/<platform>/<version>/<file>
// serves, from <root>/<version>/, the manifest bundle (kManifestFile) at the platform's own name and
// every other bundle at its lower-case name, with its length. The platform is one of "Android", "iOS"
// and "" (so ".../Bundles//1/" is the manifest of the empty platform). Anything but GET is 405; a target
// holding "..", a percent escape, '\\' or NUL, or reaching outside the root, is 400; the rest is 404.
// Faults can be scripted for tests. Handlers run on the server's threads.
class BundleServerPeer {
public:
    // The manifest bundle's file in each version's folder (no bundle name has capitals).
    static constexpr const char* kManifestFile = "AssetBundleManifest";

    struct Options {
        int port = 0;  // 0: an ephemeral port
        std::string root;
        // The largest file served; a longer one is a 500.
        std::size_t maxFileBytes = std::size_t{256} << 20;
        // Deadlines and connection caps (GET requests have no body).
        http::HttpServerOptions http;
        // How many of the latest requests requests() keeps.
        std::size_t keptRequests = 1024;
    };

    // A misbehaviour on the next requests for one file (or for any).
    struct Fault {
        enum class Kind {
            Refuse,       // the connection closes without a reply: the transfer fails
            Stall,        // the reply is held back (until `stall` ends, ReleaseStalled or Stop)
            NotFound,     // 404
            ServerError,  // 500
            Truncated,    // the head announces the whole file, half of it arrives, the connection closes
            WrongBytes,   // 200 with as many bytes as the file, but not its bytes
        };
        Kind kind = Kind::ServerError;
        // The file: a bundle's name, or kManifestFile for the manifest; empty for any request.
        std::string file;
        int times = 1;  // negative: every request
        std::chrono::milliseconds stall{60'000};

        static Fault Of(Kind kind, std::string file = {}, int times = 1) {
            return Fault{kind, std::move(file), times, std::chrono::milliseconds{60'000}};
        }
    };

    // One request as it arrived.
    struct Request {
        std::string method;
        std::string target;
        int status = 0;  // what the peer answered; 0 for a fault without a status
    };

    explicit BundleServerPeer(Options options);
    ~BundleServerPeer();
    BundleServerPeer(const BundleServerPeer&) = delete;
    BundleServerPeer& operator=(const BundleServerPeer&) = delete;

    // Binds 127.0.0.1 for this peer alone and serves on threads of its own; returns the port. Throws
    // when it cannot bind.
    int Start();
    void Stop();
    int port() const { return port_; }
    // "http://127.0.0.1:<port>", the client's ServerURL.
    std::string baseUrl() const;

    void AddFault(Fault fault);
    void ClearFaults();
    // Lets every stalled reply go.
    void ReleaseStalled();
    // Replies held back right now.
    std::size_t stalled() const;

    // The latest requests in arrival order, as many as Options::keptRequests.
    std::vector<Request> requests() const;
    // Requests received since the start, kept or not.
    std::size_t requestCount() const;

private:
    void Route(const http::HttpRequest& req, http::HttpResponse& res);
    void Serve(const std::string& target, const std::string& version, const std::string& file,
               http::HttpResponse& res);
    void Stall(std::chrono::milliseconds delay);
    void Keep(Request request);

    Options options_;
    std::unique_ptr<http::HttpServer> server_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable stall_cv_;
    std::uint64_t release_epoch_ = 0;
    std::size_t stalled_ = 0;
    bool stopping_ = false;
    http::ScriptedFaults<Fault, &Fault::file> faults_;
    std::deque<Request> requests_;
    std::size_t request_count_ = 0;
};

}  // namespace fox::peers
