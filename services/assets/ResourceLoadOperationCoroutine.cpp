/*
 * Reports on and cancels a load that a coroutine drives elsewhere. The figures come straight from
 * the attached request and read 0 without one.
 */
#include "services/assets/ResourceLoadOperationCoroutine.h"

#include <charconv>
#include <utility>

namespace fox::services::assets {

ResourceLoadOperationCoroutine::ResourceLoadOperationCoroutine(std::string bundleName,
                                                               engine::Ref<core::UnityEventProvider> host)
    : _Host(std::move(host)), _BundleName(std::move(bundleName)) {}

float ResourceLoadOperationCoroutine::Progress01() const {
    return _Request ? _Request->downloadProgress() : 0.0f;
}

std::uint64_t ResourceLoadOperationCoroutine::DownloadedBytes() const {
    return _Request ? _Request->downloadedBytes() : 0;
}

std::uint64_t ResourceLoadOperationCoroutine::BundleSize() const {
    return _Request ? ParseContentLength(_Request->GetResponseHeader("Content-Length")) : 0;
}

std::uint64_t ResourceLoadOperationCoroutine::ParseContentLength(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed: "2048" gives 2048, while "2048 B" stops at the blank and
    // gives 0.
    return error == std::errc{} && end == text.data() + text.size() && !text.empty() ? value : 0;
}

void ResourceLoadOperationCoroutine::SetRequest(std::shared_ptr<engine::BundleRequest> request) {
    _Request = std::move(request);
    // A null request leaves the flag as it was, so it cannot make an unstarted load read as
    // finished.
    if (_Request) _StartRequest = true;
}

void ResourceLoadOperationCoroutine::Cancel() {
    // The routine stops before its request goes, so it cannot resume on an aborted one.
    if (_Routine) {
        if (core::UnityEventProvider* host = _Host.get()) host->StopCoroutine(_Routine);
        _Routine = {};
    }
    if (_Request) {
        _Request->Abort();
        _Request.reset();
    }
}

}  // namespace fox::services::assets

FOX_TYPE(fox::services::assets::ResourceLoadOperationCoroutine)
