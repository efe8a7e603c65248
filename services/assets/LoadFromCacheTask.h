#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "runtime/Event.h"
#include "runtime/Object.h"

namespace fox::services::assets {

class AssetBundleService;

// One load of a cached bundle's asset that every request arriving meanwhile shares: each callback
// gets the same object, in the order the requests came, then OnFinished is raised.
class LoadFromCacheTask final : public rt::Object, public std::enable_shared_from_this<LoadFromCacheTask> {
    FOX_CLASS(LoadFromCacheTask, "FG.Core.AssetBundles.LoadFromCacheTask", rt::Object)
public:
    using Callback = std::function<void(engine::Object*)>;

    LoadFromCacheTask(std::string bundleName, Callback callback,
                      const std::shared_ptr<AssetBundleService>& service);

    rt::Event<LoadFromCacheTask&> OnFinished;
    const std::string& BundleName() const { return _BundleName; }

    void Start();
    void AddCallback(Callback callback) { _Callbacks.push_back(std::move(callback)); }
    void Dispose() { _Callbacks.clear(); }
    std::size_t CallbackCount() const { return _Callbacks.size(); }

private:
    void Deliver(engine::Object* asset);

    std::string _BundleName;
    std::weak_ptr<AssetBundleService> _AssetBundleService;
    std::vector<Callback> _Callbacks;
};

}  // namespace fox::services::assets
