#include "services/assets/LoadFromCacheTask.h"

#include <utility>

#include "services/assets/AssetBundleService.h"

namespace fox::services::assets {

LoadFromCacheTask::LoadFromCacheTask(std::string bundleName, Callback callback,
                                     const std::shared_ptr<AssetBundleService>& service)
    : _BundleName(std::move(bundleName)), _AssetBundleService(service) {
    _Callbacks.push_back(std::move(callback));
}

void LoadFromCacheTask::Start() {
    const auto service = _AssetBundleService.lock();
    if (!service) return;
    // The bundle's one asset is named like the bundle, of whatever type it loads as.
    service->LoadResourceAsync<engine::Object>(
        _BundleName, _BundleName,
        [self = shared_from_this()](engine::Object* asset) { self->Deliver(asset); });
}

void LoadFromCacheTask::Deliver(engine::Object* asset) {
    // By index: a request that comes while the callbacks run joins this delivery.
    for (std::size_t i = 0; i < _Callbacks.size(); ++i) {
        const Callback callback = _Callbacks[i];
        if (callback) callback(asset);
    }
    OnFinished.Invoke(*this);
}

}  // namespace fox::services::assets

FOX_TYPE(fox::services::assets::LoadFromCacheTask)
