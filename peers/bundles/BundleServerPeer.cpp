/*
 * Answers GET requests for bundle files from a folder on disk, with scripted failures mixed in on
 * demand. The HTTP server calls Route, which checks the request's text and turns the last path
 * segment into a file name; Serve then takes a matching fault, if there is one, and fills the
 * reply from the file. Both record the outcome through Keep. One mutex guards the request log, the
 * stall count and the two values that end a stall.
 */
#include "peers/bundles/BundleServerPeer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace fox::peers {
namespace fs = std::filesystem;
namespace {

// Targets the peer reads at all: no way up, no escapes (no name needs one), no other separator.
bool PlainTarget(std::string_view target) {
    // Two dots are refused anywhere in the target, so a name like "a..b" is a 400 too.
    if (target.find("..") != std::string_view::npos) return false;
    // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
    // control characters. They pass here and fail the stricter segment checks in Route.
    return std::none_of(target.begin(), target.end(), [](char c) {
        return c == '%' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
}

bool KnownPlatform(std::string_view platform) {
    return platform.empty() || platform == "Android" || platform == "iOS";
}

// The version becomes a folder name under the root, so "." is refused, as it would name the root
// itself. ".." needs no test because Route runs PlainTarget first.
bool VersionSegment(std::string_view version) {
    return !version.empty() && version != "." && std::all_of(version.begin(), version.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

// A bundle's file: its lower-case name.
bool BundleFile(std::string_view file) {
    // Capitals fail, so the manifest cannot be asked for by its file name, only through the
    // platform's name.
    return !file.empty() && file != "." && file.size() <= 128 &&
           std::all_of(file.begin(), file.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
           });
}

// Empty segments are kept: "/Bundles//1/" gives "", "Bundles", "", "1", "", the five that Route
// expects. The views point into the caller's string and must not outlive it.
std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> out;
    for (;;) {
        const auto slash = path.find('/');
        out.push_back(path.substr(0, slash));
        if (slash == std::string_view::npos) return out;
        path.remove_prefix(slash + 1);
    }
}

// Compares resolved paths, so a link that leads out of the root is caught. weakly_canonical
// accepts a path that does not exist, which lets a missing file go on to its 404.
bool InsideRoot(const fs::path& root, const fs::path& file) {
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(root, ec);
    if (ec) return false;
    const fs::path real = fs::weakly_canonical(file, ec);
    if (ec) return false;
    // Whole components are compared, not characters: with the root /data/b, the file /data/b2/x
    // does not match. The root itself is not inside either, since nothing of the path is left
    // after it.
    auto [end, rest] = std::mismatch(base.begin(), base.end(), real.begin(), real.end());
    return end == base.end() && rest != real.end();
}

}  // namespace

BundleServerPeer::BundleServerPeer(Options options) : options_(std::move(options)) {
    http::HttpServerOptions http = options_.http;
    http.limits.maxBodyBytes = 0;
    server_ = std::make_unique<http::HttpServer>(
        "bundle server peer", http,
        [this](const http::HttpRequest& req, http::HttpResponse& res) { Route(req, res); });
}

BundleServerPeer::~BundleServerPeer() {
    Stop();
}

int BundleServerPeer::Start() {
    if (port_ != 0) return port_;
    {
        // Cleared before the server runs, because a Stall that finds the flag set returns at once.
        std::lock_guard lock(mutex_);
        stopping_ = false;
    }
    port_ = server_->Start(options_.port);
    return port_;
}

void BundleServerPeer::Stop() {
    {
        // Stalled handlers are woken before the server is stopped, so none sits out its delay.
        // Setting the flag under the lock keeps a handler from missing it between its test and its
        // sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stall_cv_.notify_all();
    server_->Stop();
}

std::string BundleServerPeer::baseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void BundleServerPeer::AddFault(Fault fault) {
    faults_.Add(std::move(fault));
}

void BundleServerPeer::ClearFaults() {
    faults_.Clear();
}

void BundleServerPeer::ReleaseStalled() {
    {
        std::lock_guard lock(mutex_);
        // A counter rather than a flag: a stall begun at 3 ends when this becomes 4, while one
        // begun afterwards remembers 4 and waits for the next release.
        ++release_epoch_;
    }
    stall_cv_.notify_all();
}

std::size_t BundleServerPeer::stalled() const {
    std::lock_guard lock(mutex_);
    return stalled_;
}

std::vector<BundleServerPeer::Request> BundleServerPeer::requests() const {
    std::lock_guard lock(mutex_);
    return {requests_.begin(), requests_.end()};
}

std::size_t BundleServerPeer::requestCount() const {
    std::lock_guard lock(mutex_);
    return request_count_;
}

void BundleServerPeer::Keep(Request request) {
    std::lock_guard lock(mutex_);
    ++request_count_;
    // With nothing to keep, the request still counts in requestCount().
    if (options_.keptRequests == 0) return;
    requests_.push_back(std::move(request));
    while (requests_.size() > options_.keptRequests) requests_.pop_front();
}

void BundleServerPeer::Stall(std::chrono::milliseconds delay) {
    std::unique_lock lock(mutex_);
    const auto epoch = release_epoch_;
    ++stalled_;
    // The wait gives up the mutex, so other handlers can log requests and stalled() can be read
    // meanwhile.
    stall_cv_.wait_for(lock, delay, [&] { return stopping_ || release_epoch_ != epoch; });
    --stalled_;
}

void BundleServerPeer::Route(const http::HttpRequest& req, http::HttpResponse& res) {
    res.contentType = "text/plain";
    // A request refused here never reaches Serve, so it uses up no scripted fault.
    auto refuse = [&](int status, const char* text) {
        res.status = status;
        res.body = text;
        Keep({req.method, req.target, status});
    };
    if (req.method != "GET") return refuse(405, "Only GET");
    if (!PlainTarget(req.target)) return refuse(400, "Bad target");
    const auto parts = Segments(req.path);
    // "", "Bundles", platform, version, file
    if (parts.size() != 5 || !parts[0].empty() || parts[1] != "Bundles" || !KnownPlatform(parts[2]))
        return refuse(404, "Not found");
    if (!VersionSegment(parts[3])) return refuse(400, "Bad version");
    const std::string file(parts[4]);
    // For the empty platform the empty file name equals parts[2], so it passes although BundleFile
    // refuses it. "/Bundles/iOS/7/iOS" likewise becomes AssetBundleManifest in folder 7.
    if (file != parts[2] && !BundleFile(file)) return refuse(404, "Not found");
    Serve(req.target, std::string(parts[3]), file == parts[2] ? std::string(kManifestFile) : file, res);
}

void BundleServerPeer::Serve(const std::string& target, const std::string& version, const std::string& file,
                             http::HttpResponse& res) {
    Request request{"GET", target, 0};
    Fault fault;
    // Faults match the name on disk, so one for kManifestFile applies whichever platform asks.
    const bool faulted = faults_.Take(file, fault);
    if (faulted) {
        switch (fault.kind) {
            case Fault::Kind::Refuse: res.closeWithoutReply = true; return Keep(request);
            // After the delay the file is served as usual.
            case Fault::Kind::Stall: Stall(fault.stall); break;
            case Fault::Kind::NotFound:
            case Fault::Kind::ServerError:
                res.status = fault.kind == Fault::Kind::NotFound ? 404 : 500;
                res.body = "Fault " + std::to_string(res.status);
                request.status = res.status;
                return Keep(request);
            // Truncated and WrongBytes take effect only once the file has been read; a missing
            // file still gets its plain 404.
            default: break;
        }
    }
    const fs::path root(options_.root);
    const fs::path path = root / version / file;
    std::error_code ec;
    if (!InsideRoot(root, path)) {
        res.status = 400;
        res.body = "Outside the root";
    } else if (!fs::is_regular_file(path, ec)) {
        res.status = 404;
        res.body = "Not found";
    } else if (fs::file_size(path, ec) > options_.maxFileBytes || ec) {
        // A size that cannot be read ends here too, since ec is tested after the call that sets
        // it.
        res.status = 500;
        res.body = "File too large";
    } else {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        res.status = 200;
        res.contentType = "application/octet-stream";
        res.body = std::move(bytes);
        if (faulted && fault.kind == Fault::Kind::Truncated) {
            res.cutAfterBodyBytes = res.body.size() / 2;
        } else if (faulted && fault.kind == Fault::Kind::WrongBytes) {
            // Flipping all bits changes each byte and keeps the length: 0x00 becomes 0xFF.
            for (char& c : res.body) c = static_cast<char>(~static_cast<unsigned char>(c));
            // An empty file has no byte to flip, so one is added; only here does the length
            // differ.
            if (res.body.empty()) res.body = "x";
        }
    }
    request.status = res.status;
    Keep(request);
}

}  // namespace fox::peers
