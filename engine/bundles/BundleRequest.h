#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/bundles/Hash128.h"
#include "engine/core/Ref.h"

namespace fox::engine {

class Engine;
class WebRequest;

// The download of one bundle through the engine's bundle cache. With a hash, an archive the cache
// holds under the bundle's name and that hash is served from the cache (response code 0, no
// transfer); otherwise the archive is downloaded and must hash to `hash` and read as an archive
// before it is opened or stored. Without a hash (a manifest) it is downloaded, never cached. A
// "file://" address reads a local file (the app's own streaming assets). Main thread only.
class BundleRequest {
public:
    // The largest archive a request takes by default.
    static constexpr std::size_t kDefaultMaxBytes = std::size_t{256} << 20;

    struct Options {
        std::string url;
        // The bundle's name in the cache (IsValidBundleName, or nothing is cached).
        std::string name;
        Hash128 hash;
        // The bytes must hash to `hash` even when it is all zero (so they never do); without it a
        // request with no hash takes any bytes.
        bool verify = false;
        std::uint32_t crc = 0;  // unchecked: the hash covers the archive
        std::size_t maxBytes = kDefaultMaxBytes;
    };

    static std::shared_ptr<BundleRequest> Get(Options options);
    explicit BundleRequest(Options options);
    ~BundleRequest();
    BundleRequest(const BundleRequest&) = delete;
    BundleRequest& operator=(const BundleRequest&) = delete;

    const Options& options() const { return options_; }
    // Starts the transfer on the current engine, or serves the cached archive at once.
    void Send();
    void Abort();

    bool isDone();
    // The transfer failed or was aborted ("NetworkError" to its watchers); error() says why.
    bool isNetworkError() const;
    // A reply with an HTTP error status; error() is its status line ("HTTP/1.1 404 Not Found").
    bool isHttpError() const;
    // Bytes that arrived but were refused (off their hash, no archive): no error of the transfer, but
    // no content; error() says why.
    bool isRefused() const { return refused_; }
    const std::string& error() const;
    // The HTTP status; 0 for an archive from the cache or a local file.
    long responseCode() const;
    float downloadProgress() const;
    std::uint64_t downloadedBytes() const;
    // A field of the reply's head; empty without a reply.
    std::string GetResponseHeader(std::string_view name) const;
    bool fromCache() const { return from_cache_; }

    // The bundle, opened on the first call once done (null when there is none); the caller owns it.
    AssetBundle* GetContent();

private:
    void Settle();
    void Refuse(std::string why);
    void Accept(std::span<const std::uint8_t> bytes);

    Options options_;
    Engine* engine_ = nullptr;
    std::shared_ptr<WebRequest> web_;
    bool sent_ = false;
    bool settled_ = false;
    bool from_cache_ = false;
    bool refused_ = false;
    bool aborted_ = false;
    std::string error_;
    std::uint64_t received_ = 0;
    std::optional<BundleArchiveData> archive_;
    Ref<AssetBundle> content_;
    bool opened_ = false;
};

}  // namespace fox::engine
