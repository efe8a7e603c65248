#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/frame/UnityEventProvider.h"
#include "engine/bundles/BundleRequest.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/CoroutineHandle.h"
#include "services/assets/ResourceLoadOperation.h"

namespace fox::services::assets {

class AssetBundleService;

// A load driven by a routine of the asset bundle service: the request in flight, once one was
// attached, gives the progress, the bytes and the size; it reads Finished once a request was attached
// and none is left (delivered, or cancelled after its first request).
class ResourceLoadOperationCoroutine final : public ResourceLoadOperation {
    FOX_CLASS(ResourceLoadOperationCoroutine, "FG.Core.AssetBundles.ResourceLoadOperationCoroutine",
              ResourceLoadOperation)
public:
    ResourceLoadOperationCoroutine(std::string bundleName, engine::Ref<core::UnityEventProvider> host);

    const std::string& BundleName() const override { return _BundleName; }
    float Progress01() const override;
    std::uint64_t DownloadedBytes() const override;
    // The reply's "Content-Length"; 0 without a request or a length that reads.
    std::uint64_t BundleSize() const override;
    bool Finished() const override { return _StartRequest && !_Request; }
    // Stops the routine and aborts and drops the request; a cancelled load never calls back.
    void Cancel() override;

    const std::shared_ptr<engine::BundleRequest>& Request() const { return _Request; }
    // Attaches a request; the first one marks the load as started.
    void SetRequest(std::shared_ptr<engine::BundleRequest> request);

    // An unsigned decimal, 0 for anything else (empty, signs, blanks, overflow).
    static std::uint64_t ParseContentLength(std::string_view text);

private:
    friend class AssetBundleService;
    // Drops the request without marking a start (the delivered load's last step).
    void ClearRequest() { _Request.reset(); }

    engine::Ref<core::UnityEventProvider> _Host;
    bool _StartRequest = false;
    std::shared_ptr<engine::BundleRequest> _Request;
    engine::CoroutineHandle _Routine;
    std::string _BundleName;
};

}  // namespace fox::services::assets
