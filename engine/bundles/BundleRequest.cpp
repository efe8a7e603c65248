/*
 * Fetches a bundle from the cache, a local file or the web and opens it on demand. Send tries the
 * cache first and otherwise starts a web request; the caller then polls isDone, which settles the
 * finished reply once. Settling checks the hash, reads the archive and offers it to the cache, and
 * GetContent turns it into an AssetBundle.
 */
#include "engine/bundles/BundleRequest.h"

#include <stdexcept>
#include <utility>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleCache.h"
#include "engine/core/Engine.h"
#include "engine/web/WebRequest.h"

namespace fox::engine {

std::shared_ptr<BundleRequest> BundleRequest::Get(Options options) {
    return std::make_shared<BundleRequest>(std::move(options));
}

BundleRequest::BundleRequest(Options options) : options_(std::move(options)) {}

BundleRequest::~BundleRequest() = default;

void BundleRequest::Send() {
    if (sent_) return;
    engine_ = Engine::Current();
    if (!engine_) throw std::logic_error("no engine: create a fox::engine::Engine first");
    sent_ = true;
    // Without a valid hash there is nothing to file a copy under or check it against, so such a
    // request goes straight to its address.
    const bool cacheable = options_.hash.isValid() && IsValidBundleName(options_.name);
    if (cacheable) {
        BundleCache& cache = BundleCache::Of(*engine_);
        if (cache.ready() && cache.IsVersionCached(options_.name, options_.hash)) {
            if (auto bytes = cache.Read(options_.name, options_.hash, options_.maxBytes)) {
                std::string why;
                if ((archive_ = BundleArchiveFormat::Read(*bytes, why))) {
                    // Done at once, with web_ still null: responseCode() is 0 and there are no
                    // headers.
                    from_cache_ = settled_ = true;
                    return;
                }
                // Hashes match what the server once sent, yet it does not read: never again.
                cache.ClearCachedVersion(options_.name, options_.hash);
            }
        }
    }
    const bool local = options_.url.starts_with("file://");
    web_ = local ? WebRequest::GetLocalFile(options_.url) : WebRequest::Get(options_.url);
    web_->set_maxReplyBytes(options_.maxBytes);
    web_->Send();
}

void BundleRequest::Abort() {
    if (settled_) return;
    aborted_ = true;
    if (web_) web_->Abort();
    // Once sent, this makes isDone() true without Settle, so a reply that still arrives is not
    // accepted.
    settled_ = sent_;
}

// Not a plain query: the first call after the reply has ended runs Settle, hash check and archive
// read included.
bool BundleRequest::isDone() {
    if (!sent_) return false;
    if (settled_) return true;
    if (!web_ || !web_->isDone()) return false;
    Settle();
    return true;
}

void BundleRequest::Refuse(std::string why) {
    refused_ = true;
    error_ = std::move(why);
}

void BundleRequest::Settle() {
    settled_ = true;
    // The text stays in the web request, where error() reads it.
    if (web_->hasError()) return;
    if (web_->responseCode() >= 400) {
        error_ = "HTTP/1.1 " + std::to_string(web_->responseCode()) + " " + web_->statusText();
        return;
    }
    Accept(web_->body());
}

void BundleRequest::Accept(std::span<const std::uint8_t> bytes) {
    received_ = bytes.size();
    // The hash comes before the reader, so mismatched bytes are not parsed. With verify set the
    // comparison runs even when the given hash is not valid.
    if (options_.verify || options_.hash.isValid()) {
        const Hash128 got = Hash128::Of(bytes);
        if (got != options_.hash)
            return Refuse("Bundle " + options_.name + " refused: hash " + options_.hash.ToString() +
                          " expected, " + got.ToString() + " received");
    }
    std::string why;
    archive_ = BundleArchiveFormat::Read(bytes, why);
    if (!archive_) return Refuse("Bundle " + options_.name + " refused: " + why);
    // Stored only once it has been read as an archive. The result is ignored, since a failed write
    // costs just a later download.
    if (options_.hash.isValid() && IsValidBundleName(options_.name) && engine_)
        BundleCache::Of(*engine_).Store(options_.name, options_.hash, bytes);
}

bool BundleRequest::isNetworkError() const {
    return aborted_ || (web_ && web_->hasError());
}

bool BundleRequest::isHttpError() const {
    // Ruling out network errors first means the two are never both true.
    return !isNetworkError() && web_ && web_->isDone() && web_->responseCode() >= 400;
}

const std::string& BundleRequest::error() const {
    if (web_ && web_->hasError()) return web_->error();
    return error_;
}

long BundleRequest::responseCode() const {
    return web_ ? web_->responseCode() : 0;
}

float BundleRequest::downloadProgress() const {
    if (from_cache_) return 1.0f;
    return web_ ? web_->downloadProgress() : 0.0f;
}

std::uint64_t BundleRequest::downloadedBytes() const {
    return web_ ? web_->downloadedBytes() : received_;
}

std::string BundleRequest::GetResponseHeader(std::string_view name) const {
    return web_ ? web_->GetResponseHeader(name) : std::string();
}

AssetBundle* BundleRequest::GetContent() {
    // Opens at most once, because Open takes over the archive's data; a bundle unloaded since is
    // not opened again. The isDone() call can itself settle the request.
    if (opened_ || !isDone() || !archive_ || !engine_) return content_.get();
    opened_ = true;
    content_ = Ref<AssetBundle>(AssetBundle::Open(std::move(*archive_), *engine_));
    archive_.reset();
    return content_.get();
}

}  // namespace fox::engine
